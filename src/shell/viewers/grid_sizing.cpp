#include "shell/viewers/grid_sizing.h"

#include <algorithm>
#include <limits>

namespace kvt {

namespace {
int Clamped(qint64 v) {
    return static_cast<int>(
        std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

WidthFit FitWidth(const QVector<int>& widths, const GridReport& reportWidth) {
    WidthFit fit;
    qint64 sum = 0;
    for (int w : widths) sum += w;
    const qint64 cols = widths.size();
    fit.columnSum = Clamped(sum);
    if (sum + cols + 1 < kFitWidthLimit) {
        fit.trialGridWidth = Clamped(sum + cols + 1);
        fit.windowWidth = Clamped(qint64(reportWidth(*fit.trialGridWidth)) + cols + 450);
    }
    fit.gridWidth = fit.columnSum;
    return fit;
}

HeightFit FitHeight(int rows, int rowHeight, const GridReport& reportHeight) {
    HeightFit fit;
    // The row count enters both the factor and the sum.
    const qint64 h = qint64(rows) * (qint64(rowHeight) + rows + 1);
    fit.gridHeight = Clamped(h);
    if (h < kFitHeightLimit) fit.windowHeight = Clamped(qint64(reportHeight(fit.gridHeight)) + rows + 450);
    return fit;
}

int ResizedGridWidth(int windowWidth) {
    return windowWidth > kFrameWidth + 1 ? windowWidth - kFrameWidth : 0;
}

int ResizedGridHeight(int windowHeight) {
    return windowHeight > kFrameHeight + 1 ? windowHeight - kFrameHeight : 0;
}

int ResizedMotorGridHeight(int windowHeight) {
    constexpr int kBelowBand = kFrameHeight + kMotorBandHeight + 1;  // 1846
    return windowHeight > kBelowBand ? windowHeight - kBelowBand : 0;
}

}  // namespace kvt
