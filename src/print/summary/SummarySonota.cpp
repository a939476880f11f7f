#include "print/summary/SummarySonota.h"

#include <array>
#include <optional>

#include "core/SettingsStore.h"
#include "print/summary/SummaryMaterialFiles.h"
#include "print/summary/SummaryPage.h"
#include "record/TIPData.h"

namespace print {

namespace {

// A value cell of a material row: its text and whether it goes through the range wording.
struct Value {
    QString text;
    bool range = true;
};

struct Row {
    bool named = false;
    QString label, supplier;
    std::array<Value, 6> values; // columns 1 to 6
};

// The content of one box, built per kind and drawn by one routine.
struct Box {
    QString heading;
    std::array<QString, 7> titles, units;
    std::array<double, 7> titleFont{9, 9, 9, 9, 9, 9, 9};
    std::optional<std::array<std::optional<QString>, 6>> spec; // columns 1 to 6 (nullopt: no cell)
    double specDashFont = 6;
    std::array<Row, 3> rows;
    double labelFont = 8, valueFont = 8;
    bool emptyAsDash = true;
    bool any = false; // a material of the kind is named
};

bool isTrue(const char *name) { return ReadSettingString(QString::fromLatin1(name)) == QLatin1String("True"); }

template <typename Spec>
std::array<std::optional<QString>, 6> specOf(const Spec &s, std::initializer_list<int> idx)
{
    std::array<std::optional<QString>, 6> a;
    int j = 0;
    for (int i : idx)
        a[size_t(j++)] = i < 0 ? std::nullopt : std::optional<QString>(s[i].str());
    return a;
}

void koumokuTitles(Box &b, const KoumokuNames &k, std::initializer_list<int> cols)
{
    int i = 0;
    for (int c : cols) {
        b.titles[size_t(c)] = k.names[size_t(i)];
        b.units[size_t(c)] = k.units[size_t(i)];
        ++i;
    }
}

bool useKoumokuFile(const QString &name) { return !name.isEmpty() && name != QLatin1String("Not"); }

// The control's build shows the default item names: it reads no material file.
bool readsFiles(SummaryForm form) { return form != SummaryForm::PreviewControl; }

Box modifierBox(const TIPData &D, SummaryForm form)
{
    Box b;
    KoumokuNames k;
    ReadKaishitsuKoumoku(k, QString()); // the defaults
    if (readsFiles(form) && useKoumokuFile(D.IKaishitsuKoumokuName.str()))
        ReadKaishitsuKoumoku(k, D.IKaishitsuKoumokuName.str());
    b.titles[0] = QStringLiteral("納入者");
    b.titles[1] = QStringLiteral("固形分");
    koumokuTitles(b, k, {2, 3, 4, 5});
    b.titles[6] = QStringLiteral("密度");
    b.units[6] = QStringLiteral("g/cm3");
    b.labelFont = 6;
    for (int m = 0; m < 2; ++m) {
        const auto &s = D.KaisituKikaku[m];
        Row &r = b.rows[size_t(m)];
        r.named = !s.kaisituName.isEmpty();
        b.any = b.any || r.named;
        r.label = s.PrintName.str();
        r.supplier = s.Nonyusya.str();
        for (int j = 0; j < 6; ++j)
            r.values[size_t(j)] = {D.KaiSituData[m].Sikenti[j].str(), true};
    }
    if (b.any)
        b.spec = specOf(D.KaisituKikaku[GetKaisituKikakuNo(D) - 1].Kikakuti, {0, 1, 2, 3, 4, 5});
    return b;
}

Box stoneDustBox(const TIPData &D, const SummaryPage &P)
{
    Box b;
    // The print options of the stone dust belong to the printed document.
    const bool options = !P.OnControl();
    const bool hijyu = options && isTrue("ISHIKOHIJYUMOJISET");
    b.titles = {QStringLiteral("納入者"), hijyu ? QStringLiteral("比重") : QStringLiteral("密度"),
                QStringLiteral("水分"), QStringLiteral("600"), QStringLiteral("300"), QStringLiteral("150"),
                QStringLiteral("75")};
    b.units[1] = hijyu ? QString() : QStringLiteral("g/cm3");
    b.units[2] = QStringLiteral("％");
    b.units[3] = QStringLiteral("μm");
    b.specDashFont = 8;
    const bool skipCollected = options && isTrue("ISHIKOKAISYUNOTPRINT");
    for (int m = 0; m < 2; ++m) {
        const auto &s = D.IsikoKikaku[m];
        if (s.ISikoName.isEmpty())
            continue;
        b.any = true;
        if (skipCollected && s.ISikoName.str().contains(QStringLiteral("回収")))
            continue;
        Row &r = b.rows[size_t(m)];
        r.named = true;
        r.label = s.PrintName.str();
        r.supplier = s.Nonyusya.str();
        const auto &t = D.ISikoData[m];
        r.values = {Value{t.Sikenti[0].str(), false}, Value{t.Sikenti[1].str(), false}, Value{t.Ryudo[13].str()},
                    Value{t.Ryudo[15].str()}, Value{t.Ryudo[16].str()}, Value{t.Ryudo[17].str()}};
        // Each stone dust brings its own 規格; the row shows that of the last one printed, so that two
        // 規格 are never drawn into the same cells.
        std::array<std::optional<QString>, 6> sp;
        sp[0] = s.Kikakuti[0].str();
        sp[1] = s.Kikakuti[1].str();
        sp[2] = s.Ryudo[13].str();
        sp[3] = s.Ryudo[15].str();
        sp[4] = s.Ryudo[16].str();
        sp[5] = s.Ryudo[17].str();
        b.spec = sp;
    }
    if (b.any && !b.spec) // only collected dusts, left out: the row keeps its "-" in column 0
        b.spec = std::array<std::optional<QString>, 6>{};
    return b;
}

int lastNamed(std::initializer_list<bool> named)
{
    int k = -1, i = 0;
    for (bool n : named) {
        if (n)
            k = i;
        ++i;
    }
    return k;
}

Box pigmentBox(const TIPData &D)
{
    Box b;
    b.titles = {QStringLiteral("納入者"), QStringLiteral("真比重"), QStringLiteral("ｶｻ比重"), QStringLiteral("pH"),
                QStringLiteral("粒子径"), QStringLiteral("75通過"), QStringLiteral("水分")};
    b.units[4] = QStringLiteral("mm");
    b.units[5] = QStringLiteral("％");
    b.units[6] = QStringLiteral("％");
    b.labelFont = 6;
    for (int m = 0; m < 3; ++m) {
        const auto &s = D.GanryoKikaku[m];
        Row &r = b.rows[size_t(m)];
        r.named = !s.GanryoName.isEmpty();
        b.any = b.any || r.named;
        r.label = s.PrintName.str();
        r.supplier = s.Nonyusya.str();
        const auto &t = D.GanryoData[m];
        r.values = {Value{t.Sikenti[0].str()}, Value{t.Sikenti[1].str()}, Value{t.Sikenti[2].str()},
                    Value{t.Sikenti[3].str()}, Value{t.Ryudo[17].str()}, Value{t.Sikenti[4].str()}};
    }
    const int k = lastNamed({!D.GanryoKikaku[0].GanryoName.isEmpty(), !D.GanryoKikaku[1].GanryoName.isEmpty(),
                             !D.GanryoKikaku[2].GanryoName.isEmpty()});
    if (k >= 0) {
        const auto &s = D.GanryoKikaku[k];
        std::array<std::optional<QString>, 6> sp;
        for (int j = 0; j < 4; ++j)
            sp[size_t(j)] = s.kikakuti[j].str();
        sp[4] = s.Ryudo[17].str();
        sp[5] = s.kikakuti[4].str();
        b.spec = sp;
    }
    return b;
}

Box additiveBox(const TIPData &D, SummaryForm form)
{
    Box b;
    KoumokuNames k;
    k.names[0] = form == SummaryForm::Normal ? QStringLiteral("α-ｾﾙﾛｰｽ含有量") : QStringLiteral("αｾﾙﾛｰｽ\\\\含有量");
    k.names[1] = QStringLiteral("pH");
    k.units[0] = QStringLiteral("％");
    if (readsFiles(form) && useKoumokuFile(D.ITenkazairyouKoumokuName.str()))
        ReadTenkazairyouKoumoku(k, D.ITenkazairyouKoumokuName.str());
    b.titles[0] = QStringLiteral("納入者");
    b.titles[1] = QStringLiteral("真比重");
    b.units[1] = QStringLiteral("g/cm3");
    koumokuTitles(b, k, {2, 3});
    b.titleFont[2] = 8;
    b.titles[4] = QStringLiteral("As計量\\\\対して");
    b.titleFont[4] = 8;
    b.units[4] = QStringLiteral("％");
    b.titles[5] = k.names[2];
    b.units[5] = k.units[2];
    b.emptyAsDash = false;
    for (int m = 0; m < 3; ++m) {
        const auto &s = D.TenkaZairyouKikaku[m];
        Row &r = b.rows[size_t(m)];
        r.named = !s.ZairyoName.isEmpty();
        b.any = b.any || r.named;
        r.label = s.PrintName.str();
        r.supplier = s.Nonyusya.str();
        const auto &t = D.TenkaZairyouData[m];
        for (int j = 0; j < 5; ++j)
            r.values[size_t(j)] = {t.Sikenti[j].str(), true};
    }
    const int kk = lastNamed({!D.TenkaZairyouKikaku[0].ZairyoName.isEmpty(),
                              !D.TenkaZairyouKikaku[1].ZairyoName.isEmpty(),
                              !D.TenkaZairyouKikaku[2].ZairyoName.isEmpty()});
    if (kk >= 0)
        b.spec = specOf(D.TenkaZairyouKikakuData[kk].Kikakuti, {0, 1, 2, -1, -1, -1});
    return b;
}

Box recyclingAgentBox(const TIPData &D)
{
    Box b;
    b.titles = {QStringLiteral("納入者"), QStringLiteral("密度"), QStringLiteral("動粘度"), QStringLiteral("引火点"),
                QStringLiteral("薄膜\\\\変化"), QStringLiteral("薄膜\\\\粘性"), QStringLiteral("添加量")};
    b.units = {QString(), QStringLiteral("g/cm3"), QString(), QStringLiteral("℃"), QStringLiteral("％"),
               QStringLiteral("％"), QStringLiteral("％")};
    b.titleFont[4] = b.titleFont[5] = 8;
    b.emptyAsDash = false;
    const auto &s = D.SaiseiTenkaKikaku;
    Row &r = b.rows[0];
    r.named = b.any = !s.TenkaName.isEmpty();
    r.label = s.PrintName.str();
    r.supplier = s.Nonyusya.str();
    for (int j = 0; j < 5; ++j)
        r.values[size_t(j)] = {D.SaiseiTenkaData.Sikenti[j].str(), true};
    r.values[5] = {D.ISaitenkaryo.ISaiSeiTenkaRyo.str(), false};
    if (b.any) {
        auto sp = specOf(s.Kikakuti, {0, 1, 2, 3, 4, -1});
        sp[5] = QStringLiteral("-");
        b.spec = sp;
    }
    return b;
}

} // namespace

void PrintSonotaZairyoBox(SummaryPage &P, const QString &Kind, int Slot, float x1, float y1, float x2, float y2)
{
    const TIPData &D = P.D;
    Box b;
    if (Kind == QStringLiteral("改質剤"))
        b = modifierBox(D, P.Form), b.heading = QStringLiteral("【改質剤】");
    else if (Kind == QStringLiteral("再生用添加剤"))
        b = recyclingAgentBox(D), b.heading = QStringLiteral("【再生添加剤】");
    else if (Kind == QStringLiteral("石粉"))
        b = stoneDustBox(D, P), b.heading = QStringLiteral("【石　粉】");
    else if (Kind == QStringLiteral("顔料"))
        b = pigmentBox(D), b.heading = QStringLiteral("【顔　料】");
    else if (Kind == QStringLiteral("添加材料"))
        b = additiveBox(D, P.Form), b.heading = QStringLiteral("【添加材料】");
    else
        return;
    const bool recyclingAgent = Kind == QStringLiteral("再生用添加剤");
    const bool right = Slot == 1 || Slot == 3;

    // Heading in the top left corner. The corner ends where the first title column begins: a heading of five
    // characters at 9 pt is wider than that and is squeezed into it rather than written over the first title.
    const float L = 1.3f;
    P.fontSize(9);
    if (recyclingAgent)
        P.text(b.heading, 1, right ? x1 : x1 - 0.2f, y1, x1 + L, y1 + 0.8f);
    else
        P.text(b.heading, 0, right ? x1 - 0.1f : x1 - 0.2f, y1, x1 + L, y1 + 0.8f);

    // Grid.
    const float w = right ? float(7.2 / 7) : 1.0f;
    const float h = (y2 - (y1 + 0.8f)) / 4;
    auto cx = [&](int j) { return x1 + L + float(j) * w; };
    auto ry = [&](int i) { return y1 + 0.8f + float(i) * h; };
    P.pen(3);
    P.line(x1, y1 + 0.8f, x1, y1 + 2.85f);
    P.line(x1, y2, x2, y2);
    P.line(x2, y2, x2, y1);
    P.line(x1 + L, y1, x2, y1);
    P.line(x1, y1 + 0.8f, x1 + L, y1 + 0.8f);
    P.line(x1 + L, y1, x1 + L, y1 + 0.8f);
    P.pen(2);
    P.line(x1 + L, y1 + 0.8f, x2, y1 + 0.8f);
    P.line(x1 + L, y1 + 0.8f, x1 + L, y2);
    for (int i = 1; i <= 3; ++i) {
        P.pen(i == 1 ? 2 : 1);
        P.line(x1, ry(i), x2, ry(i));
    }
    P.pen(1);
    for (int c = 1; c <= 7; ++c)
        P.line(cx(c), y1, cx(c), y2);
    P.fontSize(9);
    P.text(QStringLiteral("規格値"), 1, x1, ry(0), x1 + L, ry(1));

    // Titles and units.
    for (int j = 0; j < 7; ++j) {
        P.fontSize(b.titleFont[size_t(j)]);
        P.text(b.titles[size_t(j)], 1, cx(j), y1, cx(j + 1), y1 + 0.5f);
        P.text(b.units[size_t(j)], 1, cx(j), y1 + 0.5f, cx(j + 1), y1 + 0.8f);
    }

    if (!b.any) {
        P.pen(2);
        P.line(x1, y2, x2, y1);
        P.pen(1);
    } else {
        // 規格 row.
        P.fontSize(b.specDashFont);
        P.text(QStringLiteral("-"), 1, cx(0), ry(0), cx(1), ry(1));
        P.fontSize(6);
        for (int j = 0; j < 6 && b.spec; ++j) {
            const auto &range = (*b.spec)[size_t(j)];
            if (!range)
                continue;
            SpecCell c = SpecCellOf(*range);
            if (recyclingAgent && j == 0 && P.Form == SummaryForm::Normal)
                c.text = GetTenkazaiMitudoKikaku(c.text, D.SaiseiTenkaKikaku.TenkaName.str());
            P.colored(c.text, c.color, 1, cx(j + 1), ry(0), cx(j + 2), ry(1));
        }
        // Material rows.
        for (int m = 0; m < 3; ++m) {
            const Row &r = b.rows[size_t(m)];
            if (!r.named)
                continue;
            const float ya = ry(m + 1), yb = ry(m + 2);
            P.fontSize(b.labelFont);
            P.text(r.label, 1, x1, ya, x1 + L, yb);
            P.text(r.supplier, 1, cx(0), ya, cx(1), yb);
            P.fontSize(b.valueFont);
            for (int j = 0; j < 6; ++j) {
                const Value &v = r.values[size_t(j)];
                if (recyclingAgent && j == 5 && v.text.isEmpty())
                    continue;
                QString t = v.range ? KikakuRangeText(v.text) : v.text;
                if (t.isEmpty() && b.emptyAsDash)
                    t = QStringLiteral("-");
                P.text(t, 1, cx(j + 1), ya, cx(j + 2), yb);
            }
        }
    }

    // Composition of the recycling agent.
    if (recyclingAgent && isTrue("SaiseiTenkaSoseiPrint")) {
        const float r2 = ry(2), r2m = ry(2) + h / 2, r3 = ry(3), r3m = ry(3) + h / 2, r4 = ry(4);
        P.fontSize(8);
        P.text(QStringLiteral("組成分析"), 1, x1, r2, x1 + L, r3);
        const QString names[4] = {QStringLiteral("ｱｽﾌｧﾙﾃﾝ"), QStringLiteral("飽和分"), QStringLiteral("芳香族分"),
                                  QStringLiteral("ﾚｼﾞﾝ")};
        for (int j = 0; j < 4; ++j) {
            P.fontSize(j == 0 ? 7 : 8);
            P.text(names[j], 1, cx(j), r2, cx(j + 1), r2m);
            P.fontSize(7);
            P.text(QStringLiteral("%"), 1, cx(j), r2m, cx(j + 1), r3);
        }
        P.fontSize(7);
        P.text(QStringLiteral("規格値"), 1, x1, r3, x1 + L, r3m);
        P.text(QStringLiteral("試験値"), 1, x1, r3m, x1 + L, r4);
        P.line(x1, r3m, x1 + L + 4 * w, r3m);
        for (int j = 0; j < 4; ++j) {
            const QString s = KikakuRangeText(D.SaiseiTenkaData.SoseiBunseki[1][j].str());
            P.colored(s, SpecColorOf(s), 1, cx(j), r3, cx(j + 1), r3m);
            P.text(KikakuRangeText(D.SaiseiTenkaData.SoseiBunseki[0][j].str()), 1, cx(j), r3m, cx(j + 1), r4);
        }
    }
    P.S.setFontColor(kSummaryBlack);
}

} // namespace print
