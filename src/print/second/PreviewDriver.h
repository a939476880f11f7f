#pragma once

class TFormPrint;

namespace print {

class TFormPrev;

// Builds the pages of the mix design record chosen in the print settings window Form on the preview control
// FormPrev.PrevX1, where they stay (paged, zoomed and printed by that window) until the next build: the cover
// (CheckBox1) and the summary sheet (CheckBox2) on a page each, then the report blocks of CheckBox3 to CheckBox18
// laid out by the report sequencer in its preview-control rendering. The window is not shown and nothing is printed.
//
// The font is the one chosen in ComboBox2, the printer the one of ComboBox1 (its paper gives the page size), and
// the pages lie where the printed document puts them: Edit1 and Edit2 move them right and down by millimetres (a
// text that is no number moves nothing). progflg shows the progress window "プレビュー画面作成中" meanwhile.
//
// The document is ended on every path: when a block raises an exception the pages recorded so far stay on the
// control, the progress window goes, and the exception passes on. Without a printer the control raises
// "プリンタが登録されていません" (EPrevError).
//
// The design is judged first, as every print of it is (ConfirmDesignUse): false, with the control as it was, when
// the user does not go on with steps out of date. The window then prints the pages only while the record is the one
// they were built from.
bool MakePreview(TFormPrint &Form, TFormPrev &FormPrev, bool progflg);

} // namespace print
