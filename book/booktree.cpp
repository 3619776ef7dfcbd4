// The chapter tree rebuilt from the records' levels.
//
// A path holds, for each depth from 0 to the depth of the previous record's node, the node added
// last at that depth. A record at level L goes:
//   - to the top level when L = 0, or when it is the first record whatever its level;
//   - under path[L - 1] when 1 <= L <= depth of the previous node + 1;
//   - otherwise (deeper than that, or a negative level) one level below the previous node.
// Files the studio writes always hold the level equal to the depth, so they come back as they
// were; the last two rules only place nodes of files written elsewhere, and never look at a path
// entry that does not exist (levels 0, 5, 4 give a chain of three).

#include "book/bookfile.h"

namespace qv {

QList<int> parentsFromLevels(const QList<qint32> &levels)
{
    QList<int> parents;
    parents.reserve(levels.size());
    QList<int> path;   // path[d]: index of the node added last at depth d
    for (int k = 0; k < levels.size(); ++k) {
        const qint32 level = levels[k];
        const qsizetype previousDepth = path.size() - 1;
        int parent = -1;
        if (k == 0 || level == 0)
            parent = -1;
        else if (level >= 1 && level <= previousDepth + 1)
            parent = path[level - 1];
        else
            parent = k - 1;
        const qsizetype depth = parent < 0 ? 0 : (parent == k - 1 ? previousDepth + 1 : level);
        path.resize(depth);
        path.append(k);
        parents.append(parent);
    }
    return parents;
}

} // namespace qv
