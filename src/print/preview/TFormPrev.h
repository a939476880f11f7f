#pragma once
#include <QByteArray>

#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace print {

class TPrevX;

// The second preview window "プレビュー画面" on the page-recording control: page and zoom buttons with their
// displays, a number of copies, printing of the current page or all pages (each copy a printer document of its
// own), and closing.
class TFormPrev : public platform::Form {
    Q_OBJECT
public:
    explicit TFormPrev(QWidget *parent = nullptr);

    QWidget *Panel1;
    QLabel *Label1;       // 印刷部数
    QPushButton *BitBtn1; // <<
    QPushButton *BitBtn2; // >>
    QPushButton *BitBtn3; // -
    QPushButton *BitBtn4; // +
    QLineEdit *Edit1;     // page display
    QLineEdit *Edit2;     // zoom display
    QLineEdit *Edit3;     // copies
    QPushButton *Button1; // このページを印刷
    QPushButton *Button2; // 印刷
    QPushButton *Button3; // 閉じる
    QScrollArea *ScrollBox1;
    TPrevX *PrevX1;

    // The pages on PrevX1 were built from the mix design record in this state (DesignStateOf): printing them is
    // refused once the record differs, and the design is judged again (ConfirmDesignUse) when they print.
    void SetBuiltFrom(const QByteArray &state) { builtFrom_ = state; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPageText();
    void showZoomText();
    // The number of copies from Edit3 ("1" written back for an empty box or a number of 0 or less); -1 after the
    // conversion error for a text that is not a whole number.
    int copies();
    void printCopies(bool currentPageOnly);

    QByteArray builtFrom_;
};

} // namespace print
