#pragma once
#include <QString>

namespace platform {
class XmlDocument;
}
struct TIMrsLEAB2;

// The second LEAB file (".XGL2"): the second LEAB test method of a mix (TIMrsLEAB2), one UTF-16 XML document named
// after the mix in the mix data folder, root "マーシャルデータL": the eleven head values, one series of Marshall
// blocks ("マーシャルLA試験"), seven result lists ("L試験結果"), the detail values, the name of the overview in use
// ("概要") and, under "最大温度", the maximum temperature with the lists of the result graph and its points. The
// overview texts live in the overview files (LeabOverviewFile.h); the second block set, the LEAB stability and flow
// lists and IGraph are in no file.

extern const QString kLeabSecondExtension; // ".XGL2"

// Builds the whole document of the record into doc (which should be empty).
void WriteLeabSecondDocument(const TIMrsLEAB2 &leab, platform::XmlDocument &doc);

// Reads a loaded document into the record in place (nothing is cleared first), with the forms of the LEAB Marshall
// file. The result lists "結果温度" and "結果締固め" go into IMrsKekkaLeabOndo and IMrsKekkaLeabShimekatamedo, the
// graph lists restore IMrsKekkaTsujyoOndo and IMrsKekkaTsujyoShimekatamedo, IMrsKekkaSyosai2 and the graph points
// (taken whole); "グラフ用座標YP" and then "グラフ用座標YT", when a file has them, go into IGraph. A document whose
// root is not "マーシャルデータL" is left alone: the record is unchanged and false is returned.
bool ReadLeabSecondDocument(TIMrsLEAB2 &leab, const platform::XmlDocument &doc);
