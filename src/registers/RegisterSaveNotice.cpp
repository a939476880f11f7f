#include "registers/RegisterSaveNotice.h"

#include <utility>

namespace {

std::function<void()> &notice()
{
    static std::function<void()> show;
    return show;
}

} // namespace

void SetRegisterSaveNotice(std::function<void()> show) { notice() = std::move(show); }

void ShowRegisterSaveNotice()
{
    if (notice())
        notice()();
}
