#pragma once
// The font the conversion and constants lists and the orders-of-magnitude card share (on the kit's
// light grey, kFaceGrey): a fixed-pitch font, Courier New where it is installed, else a
// face of the same widths, else the system's own fixed-pitch face, so that the name columns of
// the list items line up.
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace kvt {

// The fixed-pitch font at `pointSize`.
inline QFont FixedPitchFont(double pointSize) {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("Cousine"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(pointSize);
    return f;
}

}  // namespace kvt
