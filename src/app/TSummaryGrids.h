#pragma once
#include <array>
#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class Grid;
}

// The sixteen grids of the summary sheet (総括表) and the two acceptance-value grids: their sizes, fixed title
// cells, 規格-row colour and the columns that follow the materials used and the gradation
// 規格. The window places them on its tabs; the record copies fill the other cells.
class TSummaryGrids {
public:
    static constexpr int kGridCount = 18;

    // Which material slots of the open mix design are used (a name text per slot, empty when unused), and what
    // the site-mix columns need of the plant; the window fills it from the mix design record.
    struct UsedMaterials {
        QString asfalt;
        std::array<QString, 2> kaisitu;
        QString saiseiTenka;
        std::array<QString, 7> sinkotu;
        std::array<QString, 2> saikotu;
        std::array<QString, 2> isiko;
        std::array<QString, 3> ganryo;
        std::array<QString, 3> tenkaZairyo;
        std::array<QString, 6> binName; // the plant's first six bin names
        bool hotbinSaikotuTougou = false;
    };

    // A 粒度規格 as the sieve columns need it: its name and its 19 band texts.
    struct RyudoBands {
        QString name;
        std::array<QString, 19> bands;
    };

    // Item names of a modifier (4) or additive-material (3) set by its name; an empty list when unknown.
    using KoumokuProvider = std::function<QStringList(const QString &setName)>;

    // Creates Ad1 … Ad18 with their sizes, fonts and editing, as children of parent (the window reparents them).
    explicit TSummaryGrids(QWidget *parent);

    // Grid AdN (N from 1 to 18).
    platform::Grid *Ad(int n) const;

    // The display scale used for the font of the aggregate names (refreshed by the window).
    double DispZoomF = 1.0;
    // The item-name sets in use ("Not": the built-in names); the window's hidden labels Label52 and Label53.
    QString Label52 = QStringLiteral("Not");
    QString Label53 = QStringLiteral("Not");
    KoumokuProvider kaishitsuKoumoku;
    KoumokuProvider tenkazairyouKoumoku;

    // The fixed titles of every grid, then SetColor.
    void SetTitle();
    // The 規格 rows in aqua.
    void SetColor();
    // The item titles of the modifier grid Ad2 from Label52, of the additive-material grid Ad3 from Label53.
    void SetKaisituTitle();
    void SetTenkazairyoTitle();
    // The columns of the mix table Ad10 and of the site mix table Ad14 after the materials used. recycled is
    // whether a recycled aggregate is used.
    void SetHaigoHyoTitle(const UsedMaterials &used, bool recycled);
    // The sieve columns of Ad5, Ad6, Ad7, Ad11, Ad13 and Ad15 after the 粒度規格; value1 is the
    // setting that makes "-" and "_" bands count. Returns the sieves shown in the aggregate grids (1-based), in
    // column order from column 8.
    QList<int> SetRyudoTitle(const RyudoBands &ryudo, bool value1);
    // Empties the columns that a new mix design starts without (titles included; column counts kept).
    void ClearColumns();

    // The heading of sieve k (1 to 19): micrometres with "μ" for 1 mm or less, else the sieve label.
    static QString SieveHeading(int k);
    // The sum over all columns of (column width + 1), plus extra: the width a grid is given to show all columns.
    static int FitWidth(const platform::Grid *g, int extra);

private:
    // What the user may type or paste where: titles, computed values and the grids not typed into take nothing, a
    // number cell only a number, a 規格値 cell only a band.
    void SetCellRules();

    std::array<platform::Grid *, kGridCount> grids_{};
};
