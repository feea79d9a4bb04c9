#pragma once
// The blower window's chart of the wheel curve at system speed: one line of static pressure over
// the flows of the list, each point on a category of the flow axis labelled as the list labels
// it, no legend.
#include <QChartView>
#include <QString>
#include <vector>

#include "fluids/blower_calc.h"

class QBarCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace kvt {

class BlowerChart : public QChartView {
    Q_OBJECT
  public:
    explicit BlowerChart(QWidget* parent = nullptr);

    // Draws the rows in order under `title`. Rows whose labels read alike (metric flows rounded to
    // 0.01 m3/s) keep a category each. No rows: an empty chart under the title.
    void showRows(const QString& title, const std::vector<BlowerChartRow>& rows);

    // What the chart shows (tests read it): the title, the points' values, the flow axis labels.
    QString titleText() const;
    std::vector<double> values() const;
    QStringList categories() const;
    bool legendVisible() const;
    // The flow axis shows its labels (a chart with rows).
    bool flowLabelsVisible() const;

  private:
    QLineSeries* series_;
    QBarCategoryAxis* flowAxis_;
    QValueAxis* pressureAxis_;
};

}  // namespace kvt
