#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace print {

// A pair of step buttons bound to an edit box (the up-down control): a position kept within Min to Max, written
// into the associated edit as a whole number whenever it changes.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Binds the edit: the position is written into it, and a whole number typed into it becomes the position.
    void SetAssociate(QLineEdit *edit);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int v);
    void SetMax(int v);
    int Position() const { return position_; }
    // Sets the position, held within Min to Max, and writes it into the associated edit.
    void SetPosition(int v);
    // One step from the number in the associated edit (the position when the edit holds none).
    void StepUp() { SetPosition(current() + 1); }
    void StepDown() { SetPosition(current() - 1); }

signals:
    void changed(int position);

private:
    int current() const;

    QLineEdit *associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

} // namespace print
