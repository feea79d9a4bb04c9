#include "math/list_file.h"

namespace kvt {

QString FixedWidth(const QString& text, int width) { return text.leftJustified(width, u' ', true); }

}  // namespace kvt
