#include "labtests/TfkotuzaiSikenItiranHyou.h"

// Not printed yet: the list window's print commands come with the print work under way.
void TfkotuzaiSikenItiranHyou::MakePreviewPL(int) {}
void TfkotuzaiSikenItiranHyou::MakePreviewPLAll(int) {}
void TfkotuzaiSikenItiranHyou::MakePreview(int) {}
