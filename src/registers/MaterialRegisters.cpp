#include "registers/MaterialRegisters.h"

#include <memory>

#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"

namespace {

struct Registers {
    std::unique_ptr<TAsfalt> asfalt;
    std::unique_ptr<TKaisituzai> kaisituzai;
    std::unique_ptr<TTenkazai> tenkazai;
    std::unique_ptr<TTenkaZairyo> tenkaZairyo;
    std::unique_ptr<TSaiseikotuzai> saiseikotuzai;
    std::unique_ptr<TSinkotuzai> sinkotuzai;
    std::unique_ptr<TIsiko> isiko;
    std::unique_ptr<TGanryo> ganryo;
};

Registers &registers()
{
    static Registers r;
    return r;
}

template <class T>
T &materialRegistersInstance(std::unique_ptr<T> &slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}

} // namespace

TAsfalt &Asfalt() { return materialRegistersInstance(registers().asfalt); }
TKaisituzai &Kaisituzai() { return materialRegistersInstance(registers().kaisituzai); }
TTenkazai &Tenkazai() { return materialRegistersInstance(registers().tenkazai); }
TTenkaZairyo &TenkaZairyo() { return materialRegistersInstance(registers().tenkaZairyo); }
TSaiseikotuzai &Saiseikotuzai() { return materialRegistersInstance(registers().saiseikotuzai); }
TSinkotuzai &Sinkotuzai() { return materialRegistersInstance(registers().sinkotuzai); }
TIsiko &Isiko() { return materialRegistersInstance(registers().isiko); }
TGanryo &Ganryo() { return materialRegistersInstance(registers().ganryo); }

void CreateMaterialRegisters()
{
    Asfalt();
    Kaisituzai();
    Tenkazai();
    TenkaZairyo();
    Saiseikotuzai();
    Sinkotuzai();
    Isiko();
    Ganryo();
}

void FreeMaterialRegisters() { registers() = Registers{}; }
