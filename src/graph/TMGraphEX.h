#pragma once
#include "graph/TMGraph.h"

// The chart of the second LEAB window and its printed graph page: the Marshall chart configured for five-digit
// values. Every operation measures the label margin on "00000"; the crossing text is written on the chart but not
// kept; the common range carries no MrsCutLineString texts, and the long smooth curve writes the upper limit of
// the range as a whole number when MrsLeabCutLineString is "True".
class TMGraphEX : public TMGraph {
    Q_OBJECT
public:
    explicit TMGraphEX(QWidget *parent = nullptr);

    // Reads the same flag as OverRange; stores it and lays the axes out with the long margin.
    bool OverRangeLong() const { return fOverRange; }
    void SetOverRangeLong(bool value);
};
