#pragma once
#include "SpecRegisterTestSupport.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TGozaiDef.h"

// The mixture-product tests: fresh databases, fresh product and 粒度規格 registers, the save notice counted.
class GozaiRegisterTest : public SpecRegisterTest {
protected:
    void SetUp() override
    {
        SpecRegisterTest::SetUp();
        FreeGozaiDef();
        FreeHinkanRyudoKikaku();
        SetRegisterSaveNotice([this] { ++notices; });
    }
    void TearDown() override
    {
        FreeGozaiDef();
        FreeHinkanRyudoKikaku();
        SetRegisterSaveNotice({});
        SpecRegisterTest::TearDown();
    }
    int notices = 0;
};
