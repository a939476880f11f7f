#pragma once

// Makes the new-aggregate window's "印刷" print the aggregate test list sheet: its print settings window
// "印刷設定", a hidden list window for a fresh list record, and the sheet drawn by ItiranPrintForm and
// ItiranPrintData. The application calls it once at start-up.
void InstallItiranSheetPrinter();
