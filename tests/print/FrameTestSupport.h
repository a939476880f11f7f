#pragma once
#include <QBuffer>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportSequencer.h"
#include "record/TIPData.h"
#include "support/TestEnvironment.h"

// A small red bitmap as the Base64 text the company file keeps its logo in.
inline QByteArray logoBase64()
{
    QImage logo(8, 6, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "BMP");
    return bytes.toBase64();
}

// The report boxes chosen (1-based box numbers).
inline print::ReportChecks boxes(std::initializer_list<int> list)
{
    print::ReportChecks c{};
    for (int b : list)
        c[size_t(b - 1)] = true;
    return c;
}

// Stand-ins for the report routines: each call is recorded with the page it was drawn on.
struct RoutineCall {
    print::ReportRoutine routine;
    print::ReportCall call;
    int page; // 1-based page of the document
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The printed document's origin as the print driver sets it without offsets.
        print::CmOriginX = 2.5f;
        print::CmOriginY = 2.0f;
        D = std::make_unique<TIPData>();
        D->KongoubutuName = QStringLiteral("密粒度13");
        for (int i = 0; i < int(print::ReportRoutine::Count); ++i) {
            const auto id = print::ReportRoutine(i);
            print::RegisterReportRoutine(id, [this, id](print::CmSurface &S, const print::PrintContext &,
                                                        const print::ReportCall &call) {
                calls.push_back({id, call, S.pageCount()});
            });
        }
    }
    void TearDown() override { print::ClearReportRoutines(); }

    // Recycled aggregate 1 named and in the blend at ratio.
    void makeRecycled(const QString &ratio = QStringLiteral("30.0"))
    {
        D->SaikotuKikaku[0].SaikotuName = QStringLiteral("再生As");
        D->IKotuhaigo.IGrid1[0][0] = QStringLiteral("再生As");
        D->IKotuhaigo.IGrid1[0][1] = ratio;
    }
    void setAsphaltContents(int n)
    {
        for (int i = 0; i < 9; ++i)
            D->ISinAsRyo.ISaiAsUti[i] = i < n ? QString::number(4.0 + 0.5 * i) : QString();
    }
    std::vector<const RoutineCall *> callsOf(print::ReportRoutine r) const
    {
        std::vector<const RoutineCall *> out;
        for (const auto &c : calls)
            if (c.routine == r)
                out.push_back(&c);
        return out;
    }
    // The texts drawn on a page (1-based).
    static QStringList textsOn(const platform::TplPrev &PL, int page)
    {
        QStringList out;
        for (const auto &op : PL.Document().pages.at(size_t(page - 1)).ops)
            if (op.kind == platform::PageOp::TextRect || op.kind == platform::PageOp::Text)
                out << op.text;
        return out;
    }

    std::unique_ptr<TIPData> D;
    std::vector<RoutineCall> calls;
};
