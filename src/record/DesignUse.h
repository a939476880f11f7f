#pragma once
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "record/DesignStamps.h"

// (Implemented with the stamps, record/DesignStamps.cpp.)
// The one judgement of the open mix design before its figures are printed or exported, whatever prints them: the
// main window's 印刷, the print window's プレビュー and 印刷, the preview control's pages, the step windows' own
// 印刷. The application installs it (the steps out of date computed again where they can be, the others named and
// the user asked, TDesignFreshness); the print and calculation areas below it call ConfirmDesignUse.
//
// shown: the step whose window prints its own sheet from the figures it shows; only the steps before it are judged
// and nothing is computed again under the open window. Without it the whole design is judged.
using TDesignUseCheck = std::function<bool(const QString &action, std::optional<TDesignStep> shown)>;

// Installs check (an empty one removes it).
void SetDesignUseCheck(TDesignUseCheck check);
// Whether action ("印刷", "PDF保存") may go on with the figures of the open mix design: the installed check's answer,
// true when none is installed.
bool ConfirmDesignUse(const QString &action, std::optional<TDesignStep> shown = std::nullopt);

// A short fingerprint of the whole record: pages built from a record print only while it is unchanged.
QByteArray DesignStateOf(const TIPData &d);
