#pragma once
#include "print/preview/ShiftRoom.h"
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Form.h"
#include "platform/print/TplPrev.h"
#include "print/leab/LeabPages.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TPrintSettei;

namespace print {
class TUpDown;
}

namespace print::leab {

// One page routine of the LEAB documents.
using TLeabPage = std::function<void(CmSurface &PL, TLeabPageContext &Ctx)>;

// The pages of each LEAB method in page order. The first method: the design flow page, the mix test results page
// and the two Marshall stability test sheets (normal mixture first); it has no cover. The second method: the
// cover, the design flow page(s), the property confirmation sheet and the graph page. Tests may replace a set and
// restore it with DefaultLeabPageSets().
struct TLeabPageSets {
    std::vector<TLeabPage> First;
    std::vector<TLeabPage> Second;
};
TLeabPageSets DefaultLeabPageSets();
TLeabPageSets &LeabPageSets();

// The LEAB print window "印刷設定": the printer, the font and two print offsets for the LEAB documents of the open
// mix design. "プレビュー" draws every page of the method GGG (0 the first method, any other value the second) on
// the preview document PL1, shows its maximised preview (where the user prints or saves a PDF), then stores the
// printer, font and offsets and closes. "閉じる" closes without storing anything. An error while a page is drawn is
// reported; the window then stays open and nothing is stored.
//
// Settings: LEABPRINTNAME1, LEABPRINTFONTNAME1, LEABPRINTX and LEABPRINTY (offsets in mm, "20" written at the first
// showing), LPrintAtsusaFlg ("False" written at the first showing; no page reads it). The stored print settings row
// (HAIGOUPRINT) is only read: its printer is selected and its font chosen.
class TfLeabPrintSet : public platform::Form {
    Q_OBJECT
public:
    explicit TfLeabPrintSet(QWidget *parent = nullptr);
    ~TfLeabPrintSet() override;

    int GGG = 0;      // the page set: 0 the first method, any other value the second
    QString Fontmei;  // the font of every page, chosen when the pages are built
    QImage Glyph;     // the company logo, loaded by the cover
    platform::TplPrev PL1;

    QGroupBox *GroupBox1, *GroupBox2;
    QPushButton *Button1, *Button2, *Button3, *Button7;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QComboBox *ComboBox1; // printers
    QComboBox *ComboBox2; // Japanese fonts
    QLineEdit *Edit1, *Edit2;
    TUpDown *UpDown1, *UpDown2;
    QCheckBox *CheckBox1; // "供試体の厚さを印刷する", never shown

    // The font and printer lists; both offsets "0".
    void FormClear();
    // The stored settings into the controls.
    void CopyToForm();
    // The pages of the first (second) method on PL1, from a fresh document.
    void MakePreviewPL();
    void MakePreviewPLNo2();
    // Whether the mix uses recycled aggregate: either recycled-aggregate slot of the mix names a material.
    bool RCheck() const;

    void Button1Click(); // printer set-up dialog
    void Button2Click(); // stores the four print settings
    void Button3Click(); // preview

    // The page origin of the offset edits (mm, text that is no number counts 0): 2.5 − X / 10 and 2.0 − Y / 10 cm.
    static float OriginX(const QString &offsetX);
    static float OriginY(const QString &offsetY);
    // The offsets the pages of the method GGG take before a drawing leaves the paper (the pages are drawn from the
    // paper's corner less the origin: at no offset the first method's reach from -0.5 to 17.0 cm across and 1.0 to
    // 24.7 cm down, the second method's framed pages from -1.5 to 17.5 cm and -1.2 to 26.0 cm, its cover's version
    // line, when shown, to 26.45 cm). The offset boxes take no more, and the pages are drawn with the offsets held
    // within them.
    static ShiftRoom LeabShiftRoom(int GGG);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void makePreview(const std::vector<TLeabPage> &pages);
    // The up-downs step within the room of the method GGG.
    void applyShiftRoom();
    void storeSettings();

    std::unique_ptr<TPrintSettei> LeabPrintSettei;
};

// Installs the window as the printer of both LEAB Marshall windows.
void InstallLeabPrinter();

} // namespace print::leab
