#include "fluids/blower_chart.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace kvt {

BlowerChart::BlowerChart(QWidget* parent)
    : QChartView(parent),
      series_(new QLineSeries),
      flowAxis_(new QBarCategoryAxis),
      pressureAxis_(new QValueAxis) {
    auto* chart = new QChart;
    chart->addSeries(series_);
    chart->addAxis(flowAxis_, Qt::AlignBottom);
    chart->addAxis(pressureAxis_, Qt::AlignLeft);
    series_->attachAxis(flowAxis_);
    series_->attachAxis(pressureAxis_);
    series_->setPointsVisible(true);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    flowAxis_->setLabelsAngle(-90);
    flowAxis_->setTruncateLabels(false);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    // The chart keeps one size, wide enough for a whole table's flows on its axis.
    setFixedSize(760, 430);
}

void BlowerChart::showRows(const QString& title, const std::vector<BlowerChartRow>& rows) {
    chart()->setTitle(title);
    QStringList labels;
    QList<QPointF> points;
    double top = 0;
    double bottom = 0;
    for (const BlowerChartRow& row : rows) {
        // The axis keeps one category per distinct text: a label that repeats one before it gets
        // blanks after it, which do not show.
        QString label = row.label;
        while (labels.contains(label)) label += u' ';
        labels << label;
        points.append(QPointF(static_cast<double>(points.size()), row.value));
        top = std::max(top, row.value);
        bottom = std::min(bottom, row.value);
    }
    flowAxis_->clear();
    flowAxis_->append(labels);
    // A chart without rows shows no flows: the axis keeps no labels or grid of an earlier curve.
    flowAxis_->setLabelsVisible(!labels.isEmpty());
    flowAxis_->setGridLineVisible(!labels.isEmpty());
    series_->replace(points);
    if (top <= bottom) top = bottom + 1;
    pressureAxis_->setRange(bottom, top * 1.05);
    pressureAxis_->applyNiceNumbers();
    // Whole pascals; inches of water to what the axis steps need.
    const double step =
        (pressureAxis_->max() - pressureAxis_->min()) / std::max(1, pressureAxis_->tickCount() - 1);
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    pressureAxis_->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

QString BlowerChart::titleText() const { return chart()->title(); }

std::vector<double> BlowerChart::values() const {
    std::vector<double> out;
    for (const QPointF& p : series_->points()) out.push_back(p.y());
    return out;
}

QStringList BlowerChart::categories() const { return flowAxis_->categories(); }

bool BlowerChart::legendVisible() const { return chart()->legend()->isVisible(); }

bool BlowerChart::flowLabelsVisible() const { return flowAxis_->labelsVisible(); }

}  // namespace kvt
