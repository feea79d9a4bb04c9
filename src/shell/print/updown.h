#pragma once
// An up-down spinner: two small arrow buttons, one above the other, that report their clicks.
// It keeps no value of its own; the window it sits in decides what a click does.
#include <QWidget>

class QToolButton;

namespace kvt {

class UpDown : public QWidget {
    Q_OBJECT
  public:
    // `name` becomes the objectName; the arrows are named "up" and "down".
    explicit UpDown(const QString& name, QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void upClicked();
    void downClicked();

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

// An up-down spinner named `name` in `parent`; its place comes from the window's layOut().
UpDown* NewUpDown(QWidget* parent, const char* name);

}  // namespace kvt
