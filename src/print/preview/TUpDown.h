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

    // Binds the edit: the position is written into it, and a whole number in it (typed or written) becomes the
    // position; a typed one is shown as that position once its edit ends (beyond the range: the bound).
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
    // Whether TEXT is a whole number; CLAMPED is then that number held within Min to Max.
    bool wholeNumber(const QString &text, int &clamped) const;
    // The position follows a whole number typed; true when it moved.
    bool follow(const QString &text);

    QLineEdit *associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool typed_ = false; // the position follows a typed edit not yet ended
};

} // namespace print
