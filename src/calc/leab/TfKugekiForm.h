#pragma once
#include <QString>

#include "platform/Form.h"

class QPushButton;
namespace platform {
class Grid;
}

// "空隙率算出": turns target compaction degrees of the ten simulation rows into the air voids of a specimen reaching
// them (LeabKugekiritu), from the plant actual density and the theoretical density the caller gives. The degrees
// last transferred are kept in the setting LASTSANSYUTUKUGEKI ("/" after each of the ten) and shown again.
class TfKugekiForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfKugekiForm(QWidget *parent = nullptr);

    // The plant actual density and the theoretical density the void ratios are computed from (texts as typed).
    void SetDensities(const QString &plantDensity, const QString &theoreticalDensity);
    // Clears the grid and writes its headings.
    void MakeAd();
    // Column 2 of every row that has a compaction degree; rows without one keep theirs.
    void Keisan();

    platform::Grid *Ad1;
    QPushButton *BitBtn1, *BitBtn2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString P_, T_;
};
