#pragma once
#include "platform/Form.h"

class QLineEdit;
class QPushButton;
class QScrollArea;

namespace print {

class TPrevX;
class TUpDown;

// The preview window "プレビュー" of the prints recorded on the page-recording control: zoom buttons, a page box,
// printing of all pages or the current one, and closing. Shown maximised. Callers record the pages on PrevX1,
// set UpDown1's maximum to the page count and show the window modally; for a direct print they skip the window
// and print PrevX1 from page 1 to the page count.
class TfPrevgamen : public platform::Form {
    Q_OBJECT
public:
    explicit TfPrevgamen(QWidget *parent = nullptr);

    QScrollArea *ScrollBox1;
    TPrevX *PrevX1;
    QPushButton *Button1; // "+"
    QPushButton *Button2; // "--"
    QLineEdit *Edit1;     // page box
    TUpDown *UpDown1;
    QPushButton *Button3; // すべて印刷
    QPushButton *Button4; // このページを印刷
    QPushButton *BitBtn1; // 閉じる

    // Filled by callers, not used by the window.
    int PrnIndex = 0;
    int FontIndex = 0;
    QString FontName;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void printRange(int from, int to);
};

} // namespace print
