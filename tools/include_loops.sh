#!/usr/bin/env bash
# Finds loops of includes between the files of the source tree: a header and its implementation
# count as one file (the concept), and a file that includes the header of another depends on it.
# Prints each loop found and fails when there is one; an empty answer and 0 mean none.
#
#   tools/include_loops.sh [SOURCE_DIR]     (default: src beside this script's folder)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root=${1:-$top/src}
cd "$root"
mapfile -t files < <(find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) |
  sed 's|^\./||' | sort)
[ ${#files[@]} -gt 0 ] || exit 0
# One line a file ("F path"), then one an include of a header in quotes ("path:#include ...").
{
  printf 'F %s\n' "${files[@]}"
  grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" || true
} |
  awk '
    # Tarjan: the strongly connected groups of the dependency graph; a group of
    # more than one file is a loop.
    function visit(v,    i, w, member, n) {
      index_[v] = low[v] = ++counter
      stack[++top] = v
      onStack[v] = 1
      for (i = 1; i <= outCount[v]; i++) {
        w = out[v, i]
        if (!(w in index_)) {
          visit(w)
          if (low[w] < low[v]) low[v] = low[w]
        } else if (onStack[w] && index_[w] < low[v]) {
          low[v] = index_[w]
        }
      }
      if (low[v] != index_[v]) return
      n = 0
      do {
        member = stack[top--]
        onStack[member] = 0
        group[member] = v
        n++
      } while (member != v)
      if (n > 1) report(v)
    }
    # Prints one way round the loop of the group led by v: from v back to v.
    function report(v,    queue, head, tail, from, u, i, w, path, seen) {
      head = tail = 0
      queue[tail++] = v
      seen[v] = 1
      while (head < tail) {
        u = queue[head++]
        for (i = 1; i <= outCount[u]; i++) {
          w = out[u, i]
          if (group[w] != v) continue
          if (w == v) {
            path = v
            for (; u != v; u = from[u]) path = u " -> " path
            print "include loop: " v " -> " path
            loops++
            return
          }
          if (!(w in seen)) { seen[w] = 1; from[w] = u; queue[tail++] = w }
        }
      }
    }
    # A file by its path without the ending: a header and its implementation are one.
    function stem(path) { sub(/\.[^.\/]*$/, "", path); return path }
    /^F / {
      name = stem(substr($0, 3))
      if (!(name in known)) { known[name] = 1; order[++files] = name }
      next
    }
    {
      colon = index($0, ":")
      header = substr($0, colon + 1)
      sub(/^[^"]*"/, "", header)
      sub(/".*$/, "", header)
      if (header ~ /\.h$/) edges[++edgeCount] = stem(substr($0, 1, colon - 1)) SUBSEP stem(header)
    }
    END {
      for (e = 1; e <= edgeCount; e++) {
        split(edges[e], pair, SUBSEP)
        if (pair[1] == pair[2] || !(pair[2] in known) || ((pair[1], pair[2]) in has)) continue
        has[pair[1], pair[2]] = 1
        out[pair[1], ++outCount[pair[1]]] = pair[2]
      }
      for (f = 1; f <= files; f++) if (!(order[f] in index_)) visit(order[f])
      exit (loops > 0)
    }'
