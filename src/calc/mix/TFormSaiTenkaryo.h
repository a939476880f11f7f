#pragma once
#include <array>
#include <optional>

#include "calc/TDesignStepForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TChartPicture;
class TMGraph;
class TRadioGroup;

// "再生添加量の計算": the design step of the recycled-additive amount. The user enters up to five measured points
// and the design value, chooses the method (design penetration, design indirect tensile coefficient against the
// additive amount or against the recycled-aggregate ratio), sees the chart and the amount, and may adjust the
// amount by hand. It edits the block ISaitenkaryo of the mix record; "次へ＞" stores the edits and keeps them as
// the method's last input in the settings.
//
// Every change of a point recalculates (a point typed, once its box takes it): the design value becomes the
// asphalt's design penetration (method 0) or the mix's design coefficient (methods 1 and 2) and the amount is
// computed afresh; Enter in the amount keeps a hand-typed amount, "初期値" drops it. The first values of the points
// and the amount are percentages, the penetrations, coefficients and the design value measured values of no sign.
class TFormSaiTenkaryo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSaiTenkaryo(QWidget *parent = nullptr);

    // Edits ↔ block ISaitenkaryo of the mix record.
    void CopyFromForm();
    void CopyToForm();
    // Methods 1 and 2 on MGraph1: F1F true reads the amount off the curve, false keeps a hand-typed amount.
    void MakeGraph(bool F1F);
    // Labels and the chart shown by the method chosen.
    void FormChange();
    // Empties the points, the design value and the amount, method 0, and an empty picture.
    void FormClear();
    // Builds the window from the mix record (what showing it does).
    void FormShowData();

    void Button1Click(); // "最後に入力したデータを読込み"
    void Button2Click(); // "入力値初期化"
    void BitBtn4Click(); // "初期値"

    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    TRadioGroup *RadioGroup1 = nullptr; // "計算方法"
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label9 = nullptr;
    // Under the amount: why a method-0 amount is 0.0 (the recovered asphalt already meets the design penetration);
    // hidden otherwise.
    QLabel *Label8 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr,
              *Edit12 = nullptr, *Edit13 = nullptr;
    TChartPicture *Image1 = nullptr; // method 0
    TMGraph *MGraph1 = nullptr;      // methods 1 and 2

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;

private:
    int method() const;
    // The design value a change of the points brings in.
    QString designValue() const;
    // The entries a command puts other values in: the points (points: what each takes, in the order Edit1, Edit2,
    // Edit3, Edit4, Edit7, Edit8, Edit10 … Edit13), the design value and the amount (none when only the run tells).
    QList<platform::UnsavedEntries::Replaced> replacedEntries(const std::array<QString, 10> &points,
                                                              const QString &design,
                                                              std::optional<QString> amount) const;
    // The recalculation of every action: keep says whether a hand-typed amount is kept.
    void recalculate(bool keep);
    void pointChanged();
    void drawMethod0(bool editflg);
    // After a computation: "次へ＞" greyed out with the reason while the amount cannot be (below 0, typed by hand),
    // and the note of an amount of 0 that needs no additive.
    void sayAmount();

    std::array<QLineEdit *, 5> firsts_{};
    std::array<QLineEdit *, 5> seconds_{};
    bool attached_ = false;      // the change handler of the point edits is on
    bool recalculating_ = false; // edits being refilled by a recalculation
    bool pointsTyped_ = false;   // a point typed since the last recalculation
};
