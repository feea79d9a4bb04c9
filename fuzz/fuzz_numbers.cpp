// Fuzzes number reading and writing: no crash, no hang, and no "nan" or "inf" in any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/numbers.h"

static void CheckText(const QString& s) {
    if (s.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
        s.contains(QLatin1String("inf"), Qt::CaseInsensitive))
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double v = kvt::ReadNumber(text);
    (void)kvt::ReadNumberStrict(text);
    static const char* const masks[] = {"#.###", "0.00", "#", "0", "#.######", "0,000", "@@@@@!", ">"};
    for (const char* m : masks) {
        CheckText(kvt::FormatWithMask(v, QLatin1String(m)));
        (void)kvt::FormatWithMask(text.left(64), QLatin1String(m));
    }
    CheckText(kvt::NumberText(v));
    CheckText(kvt::NumberText(static_cast<float>(v)));
    CheckText(kvt::SignSpaceText(v));
    // The text read back from our own writing gives the same text again.
    const QString once = kvt::NumberText(v);
    if (kvt::NumberText(kvt::ReadNumber(once)) != once) std::abort();
    return 0;
}
