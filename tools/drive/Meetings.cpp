/*
 * Matches teams to fronts in three passes that share one count of teams per front. Teams whose
 * earlier front still stands are counted first, the free ones then choose by those counts in list
 * order, and fronts left at zero draw on fronts with two or more. The passes cannot be swapped, as
 * each reads the counts the one before it left.
 */
#include "drive/Meetings.h"

#include <algorithm>
#include <tuple>

namespace ostrabay {

Meetings AssignFronts(const std::vector<Meeter>& teams, const std::vector<Front>& fronts, const Meetings& before) {
    std::map<const void*, int> meeting;
    Meetings meets;
    std::vector<const Meeter*> free;
    const auto lasts = [&fronts](const void* what) {
        return std::any_of(fronts.begin(), fronts.end(), [what](const Front& front) { return front.what == what; });
    };
    for (const Meeter& team : teams) {
        if (const auto met = before.find(team.team); met != before.end() && lasts(met->second)) {
            meets[team.team] = met->second;
            ++meeting[met->second];
        } else {
            free.push_back(&team);
        }
    }
    for (const Meeter* team : free) {
        const auto rank = [&](const Front& front) {
            // Tuples compare from the left: a front with no team beats a nearer one with one team.
            // The `!` puts marked fronts ahead, as false sorts before true.
            return std::tuple(meeting[front.what], !front.first, Math::SqrLength(front.at - team->at));
        };
        const auto best = std::min_element(fronts.begin(), fronts.end(),
                                           [&](const Front& a, const Front& b) { return rank(a) < rank(b); });
        // Without fronts, the free teams stay out of the result.
        if (best == fronts.end())
            break;
        meets[team->team] = best->what;
        ++meeting[best->what];
    }
    for (const Front& unmet : fronts) {
        if (meeting[unmet.what] > 0)
            continue;
        const Meeter* nearest = nullptr;
        for (const Meeter& team : teams) {
            const auto met = meets.find(team.team);
            // A front gives a team only while it has two or more, so filling one gap never opens
            // another.
            if (met == meets.end() || meeting[met->second] < 2)
                continue;
            if (!nearest || Math::SqrLength(team.at - unmet.at) < Math::SqrLength(nearest->at - unmet.at))
                nearest = &team;
        }
        if (!nearest)
            break;
        --meeting[meets[nearest->team]];
        meets[nearest->team] = unmet.what;
        ++meeting[unmet.what];
    }
    return meets;
}

} // namespace ostrabay
