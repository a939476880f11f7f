#pragma once
#include <functional>

#include "platform/Form.h"

class QLabel;
class QListWidget;
class QPushButton;

// "日付選択": the tests of a sample for the list sheet, one checkable line each ("yyyy/mm/dd:" and the number,
// filled by the caller with THurui::MakeDayList). Showing ticks every line; the chart shows the band of the
// record's 粒度規格 and the average curve of every ticked test. "選択" answers OK, "閉じる" Cancel. Drawing loads
// each ticked test into the shared record Hurui(), which afterwards holds the last one.
class TfSelectData : public platform::Form {
    Q_OBJECT
public:
    explicit TfSelectData(QWidget *parent = nullptr);

    // What copies the sieve-test window into the record before each test is loaded (the window installs it).
    std::function<void()> WindowToRecord;

    // The ticked lines in list order.
    QStringList CheckedLines() const;
    void DrawSelectedTests();

    QListWidget *CheckListBox1;
    QLabel *Image1;
    QPushButton *BitBtn1; // 選択
    QPushButton *BitBtn2; // 閉じる
    QString DataName;

protected:
    void showEvent(QShowEvent *event) override;
};
