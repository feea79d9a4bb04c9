#pragma once
// Arc sine and arc cosine built from the arc tangent, as the triangle and sprocket geometry use them.
// Both give no result for |x| >= 1, so a caller writes nothing from a degenerate input.
#include <optional>

namespace kvt {

std::optional<double> ArcSin(double x);
// Carries the five-digit constant 1.5708 in place of pi/2: every result is 0.0000037 rad larger
// than the true arc cosine, and callers rely on that offset.
std::optional<double> ArcCos(double x);

}  // namespace kvt
