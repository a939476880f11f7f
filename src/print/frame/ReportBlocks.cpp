#include "print/frame/ReportBlocks.h"

#include <algorithm>
#include <array>

namespace print {

namespace {
std::array<ReportFunction, size_t(ReportRoutine::Count)> &routines()
{
    static std::array<ReportFunction, size_t(ReportRoutine::Count)> table;
    return table;
}

std::array<ReportPagesFunction, size_t(ReportRoutine::Count)> &pageCounts()
{
    static std::array<ReportPagesFunction, size_t(ReportRoutine::Count)> table;
    return table;
}

bool valid(ReportRoutine id) { return int(id) >= 0 && int(id) < int(ReportRoutine::Count); }
} // namespace

void RegisterReportRoutine(ReportRoutine id, ReportFunction f)
{
    if (valid(id))
        routines()[size_t(id)] = std::move(f);
}

bool HasReportRoutine(ReportRoutine id) { return valid(id) && bool(routines()[size_t(id)]); }

bool CallReportRoutine(ReportRoutine id, CmSurface &S, const PrintContext &ctx, const ReportCall &call)
{
    if (!HasReportRoutine(id))
        return false;
    routines()[size_t(id)](S, ctx, call);
    return true;
}

void RegisterReportPages(ReportRoutine id, ReportPagesFunction f)
{
    if (valid(id))
        pageCounts()[size_t(id)] = std::move(f);
}

int ReportPages(ReportRoutine id, const PrintContext &ctx)
{
    if (!valid(id) || !pageCounts()[size_t(id)])
        return 1;
    return std::max(1, pageCounts()[size_t(id)](ctx));
}

void ClearReportRoutines()
{
    for (auto &f : routines())
        f = nullptr;
    for (auto &f : pageCounts())
        f = nullptr;
}

} // namespace print
