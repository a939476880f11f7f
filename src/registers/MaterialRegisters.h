#pragma once
// The one instance of each material register, shared by the windows, the main window and the mix design record.
// Each accessor creates its register at the first call (running its table checks against the current mix-design
// database); FreeMaterialRegisters destroys them all, so that the next call starts afresh, for example after the
// data location changed. References stay valid until then.

class TAsfalt;
class TKaisituzai;
class TTenkazai;
class TTenkaZairyo;
class TSaiseikotuzai;
class TSinkotuzai;
class TIsiko;
class TGanryo;

TAsfalt &Asfalt();
TKaisituzai &Kaisituzai();
TTenkazai &Tenkazai();
TTenkaZairyo &TenkaZairyo();
TSaiseikotuzai &Saiseikotuzai();
TSinkotuzai &Sinkotuzai();
TIsiko &Isiko();
TGanryo &Ganryo();

// Creates the eight registers now (start-up), so that every table is checked before the first use.
void CreateMaterialRegisters();
// Destroys the eight registers (exit, tests).
void FreeMaterialRegisters();
