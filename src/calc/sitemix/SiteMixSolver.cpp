/*
 * Adapts the mix design's blend routines to the site mix, where K and d come in the opposite
 * order.
 */
#include "calc/sitemix/SiteMixSolver.h"

namespace sitemix {

int GenbaKeySieve(const std::vector<QString> &labels)
{
    const int key = KeySieveOf(labels, int(labels.size()) + 1);
    return key == 0 ? 1 : key;
}

void HaigorituKeisanGenba(int M, int N, TGenbaKeisanData &data, int K, int d)
{
    HaigorituKeisan(M, N, d, K, data);
}

} // namespace sitemix
