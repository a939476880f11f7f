#pragma once
#include <QWidget>

class QToolButton;

// The small up and down arrows beside an edit or above a grid column (the toolkit's up-down control) as the step
// windows use them: they only report which arrow was pressed; the window decides what a step means.
class TArrowButtons : public QWidget {
    Q_OBJECT
public:
    explicit TArrowButtons(QWidget *parent = nullptr);

    QToolButton *Up = nullptr;   // objectName "Up"
    QToolButton *Down = nullptr; // objectName "Down"

signals:
    void upClicked();
    void downClicked();
};
