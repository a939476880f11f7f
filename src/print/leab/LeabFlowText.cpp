#include "print/leab/LeabFlowText.h"

#include <algorithm>

#include "record/LeabRecords.h"

namespace print::leab {

namespace {

// The flow texts by number: 3 to 7 the boxes of flows 1 to 5, 8 to 12 their side notes.
const platform::ShortStr<255> *FlowText(const TIMrsLEAB2 &m, int N)
{
    switch (N) {
    case 3: return m.IMrsGaiyo3;
    case 4: return m.IMrsGaiyo4;
    case 5: return m.IMrsGaiyo5;
    case 6: return m.IMrsGaiyo6;
    case 7: return m.IMrsGaiyo7;
    case 8: return m.IMrsGaiyo8;
    case 9: return m.IMrsGaiyo9;
    case 10: return m.IMrsGaiyo10;
    case 11: return m.IMrsGaiyo11;
    case 12: return m.IMrsGaiyo12;
    default: return nullptr;
    }
}

constexpr int kFlowLines = 5;
constexpr int kFlows = 5;

// A chart squeezed lower than this is no longer a flow chart worth reading; it goes to the next page instead.
constexpr double kMinFrameHeight = kFlowFrameHeight / 2;

} // namespace

QStringList LeabKeptLines(const platform::ShortStr<255> *lines, int count)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        if (!lines[k].isEmpty() || (k + 1 < count && !lines[k + 1].isEmpty()))
            out << lines[k].str();
    return out;
}

QStringList GetFlowList(const TIMrsLEAB2 &m, int N)
{
    const platform::ShortStr<255> *t = FlowText(m, N);
    return t ? LeabKeptLines(t, kFlowLines) : QStringList();
}

std::vector<int> LeabShownFlows(const TIMrsLEAB2 &m)
{
    std::vector<int> out;
    for (int i = 0; i < kFlows; ++i)
        if (!GetFlowList(m, 3 + i).isEmpty() || !GetFlowList(m, 8 + i).isEmpty())
            out.push_back(i);
    return out;
}

int GetFlowCount(const TIMrsLEAB2 &m) { return int(LeabShownFlows(m).size()); }

TLeabFlowLines LeabFlowLineLayout(int n, double h)
{
    TLeabFlowLines r;
    if (n <= 0)
        return r;
    const double box = h - 1;
    r.inset = n == 2 ? 0.5 : n == 3 ? 0.3 : n == 4 ? 0.2 : 0;
    r.lineHeight = (box - 2 * r.inset) / n;
    if (r.lineHeight < kFlowPoints * kCmPerPoint) {
        r.inset = 0;
        r.lineHeight = box / n;
    }
    r.points = std::min(kFlowPoints, r.lineHeight / kCmPerPoint);
    return r;
}

TLeabFlowPlacement LeabPlaceFlowChart(double F, double bottom, double nextPageTop, const std::vector<int> &counts)
{
    if (F + kFlowFrameHeight + kFlowTailHeight <= bottom)
        return {false, F, kFlowFrameHeight};
    const double H = bottom - kFlowTailHeight - F;
    bool readable = H >= kMinFrameHeight;
    if (readable && !counts.empty()) {
        // The frame keeps 0.2 above the first box and 0.2 below the last one.
        const double h = (H - 0.4) / double(counts.size());
        for (int n : counts)
            if (n > 0 && LeabFlowLineLayout(n, h).points < kFlowMinPoints)
                readable = false;
    }
    if (readable)
        return {false, F, H};
    return {true, nextPageTop, kFlowFrameHeight};
}

} // namespace print::leab
