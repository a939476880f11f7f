#pragma once
#include <QComboBox>
#include <QList>
#include <functional>

#include "labtests/TKouji.h"
#include "platform/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The pick lists of the aggregate test windows (sieve, density, crusher-run): each is shown modally, "選択" or a
// double click on a row answers OK, "閉じる" Cancel, and the caller reads the selected row.

// A combo box whose drop-down button opens a pick list window instead of a list: it says so with pick(), and
// the window fills its text. Typing is allowed unless the box is made read-only.
class TPickComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TPickComboBox(QWidget *parent = nullptr);
    void showPopup() override { emit pick(); }
    void setReadOnly(bool on);

signals:
    void pick();
};

// Shows the project list modally (the rows projects gives, the registered projects unless told); with OK and a
// selected row, code and name take its code and name. False, both unchanged, otherwise.
bool PickKouji(QWidget *parent, QString &code, QString &name,
               const std::function<QList<TKoujiRow>()> &projects = KoujiList);

// A list of rows with headings, the base of the pick lists.
class TfListSentaku : public platform::Form {
    Q_OBJECT
public:
    TfListSentaku(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // Headings and widths (pixels at 96 dpi, multiplied by the screen scale).
    void SetColumns(const QStringList &titles, const QList<int> &widths);
    // The selected row, or nullptr.
    QTreeWidgetItem *Selected() const;
    // Selects row index (tests and callers that preselect).
    void SelectRow(int index);

    QTreeWidget *ListView1;
    QPushButton *BitBtn1; // 選択
    QPushButton *BitBtn2; // 閉じる

protected:
    QWidget *extraArea_; // above the buttons, for what a list adds
};

// "工事名一覧": the projects (the registered ones unless the list is given another source); caption the code,
// first sub-item the name. Refilled at every showing.
class TfKoujiItiran : public TfListSentaku {
    Q_OBJECT
public:
    explicit TfKoujiItiran(QWidget *parent = nullptr, std::function<QList<TKoujiRow>()> projects = KoujiList);
    void Fill();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<QList<TKoujiRow>()> projects_;
};

// "工事名の登録": the projects with a code box (Edit1) and a name box (Edit2); a click on a row fills both,
// "登録" registers or renames the project of the code, "削除" deletes it after asking; "選択" answers OK and the
// caller takes the two boxes.
class TfKoujiTouroku : public TfListSentaku {
    Q_OBJECT
public:
    explicit TfKoujiTouroku(QWidget *parent = nullptr);
    void Fill();

    QLineEdit *Edit1; // 工事ID
    QLineEdit *Edit2; // 工事名
    QPushButton *Button1; // 登録
    QPushButton *Button2; // 削除

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Register();
    void Delete();
};

// "データ一覧": the stored tests, filled by the caller; caption the project code.
class TfDataItiran : public TfListSentaku {
    Q_OBJECT
public:
    explicit TfDataItiran(QWidget *parent = nullptr);
};

// "他工事参照": the tests of the sample in other projects, filled by the caller (caption the day; code, project
// name, number), with the choice "選択した日付も転記する。".
class TfTakoujiSansyou : public TfListSentaku {
    Q_OBJECT
public:
    explicit TfTakoujiSansyou(QWidget *parent = nullptr);
    QCheckBox *CheckBox1;
};
