/*
 * Parses path data ahead of use and hands each result out by its XML node. parse fills one slot
 * per path, its threads sharing only an atomic counter; take then moves a slot out, or parses on
 * the spot when the slot is missing or spent.
 */
#include "app/svg/PathDataCache.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace lumetra::svg {

void PathDataCache::parse(const std::vector<pugi::xml_node>& paths, unsigned threads) {
    parsed_.assign(paths.size(), PathData{});
    isTaken_.assign(paths.size(), false);
    slots_.reserve(paths.size());
    for (std::uint32_t i = 0; i < paths.size(); ++i) slots_.emplace(paths[i].internal_object(), i);
    // Paths differ in length, so each thread takes the next batch when it is done with one.
    constexpr std::size_t batch = 256;
    // With 600 paths the batches start at 0, 256 and 512; the next start, 768, ends a thread's
    // loop.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t start; (start = next.fetch_add(batch)) < paths.size();) {
            const std::size_t end = std::min(paths.size(), start + batch);
            for (std::size_t i = start; i < end; ++i) parsed_[i] = parsePathData(paths[i].attribute("d").value());
        }
    };
    // Declared after the counter and the lambda, so the threads are joined before what they use is
    // destroyed.
    std::vector<std::jthread> workers;
    for (unsigned i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
}

PathData PathDataCache::take(pugi::xml_node path) {
    const auto found = slots_.find(path.internal_object());
    if (found == slots_.end() || isTaken_[found->second]) return parsePathData(path.attribute("d").value());
    isTaken_[found->second] = true;
    return std::move(parsed_[found->second]);
}

} // namespace lumetra::svg
