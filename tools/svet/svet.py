#!/usr/bin/env python3
"""Makes the world outline "svet.map" from a TopoJSON file of country outlines.

The program draws the outline as ONE open chain of points (every point is
joined to the next), so all borders and coastlines have to be visited by a
single walk. The tool therefore:

1. decodes the TopoJSON arcs (quantization transform, delta encoding) and
   cuts them where they run along or jump across the 180th meridian or the
   south pole's edge, which are cuts of the projection, not borders;
2. joins the separate land masses by the shortest straight hops it can find
   (a spanning tree of short hops between the parts), the only lines drawn
   that are not borders or coasts;
3. walks the joined graph once, taking every arc, and where the walk is
   stuck goes back over arcs already drawn (a retraced segment adds nothing
   to the picture) to the nearest place with arcs left.

Output: for every point its longitude and its latitude as decimal text
('.' separator), each followed by the byte 0x03.

Usage: svet.py countries-50m.json svet.map [--decimals N]
Python 3 standard library only.
"""
import argparse
import heapq
import json
import math
import sys


def decode_arcs(topo):
    """Every arc as a list of (key, (lon, lat)); key is the exact quantized point."""
    tr = topo.get("transform")
    if tr:
        sx, sy = tr["scale"]
        tx, ty = tr["translate"]
    out = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for p in arc:
            if tr:
                x += p[0]
                y += p[1]
                pts.append(((x, y), (x * sx + tx, y * sy + ty)))
            else:
                pts.append(((p[0], p[1]), (float(p[0]), float(p[1]))))
        out.append(pts)
    return out


def used_arcs(topo, objects):
    """Indices of the arcs the chosen objects refer to (a negative index is ~i)."""
    used = set()

    def walk(a):
        if isinstance(a, int):
            used.add(a if a >= 0 else ~a)
        else:
            for b in a:
                walk(b)

    def geom(g):
        if g.get("type") == "GeometryCollection":
            for h in g.get("geometries", []):
                geom(h)
        elif "arcs" in g:
            walk(g["arcs"])

    for name in objects:
        geom(topo["objects"][name])
    return sorted(used)


def is_cut(a, b):
    """A segment that is an edge of the map, not a border."""
    (x1, y1), (x2, y2) = a, b
    if abs(x1 - x2) > 180:
        return True
    if abs(x1) >= 179.99 and abs(x2) >= 179.99:
        return True
    return y1 <= -89.99 and y2 <= -89.99


def split_cuts(arcs):
    pieces = []
    for arc in arcs:
        cur = [arc[0]]
        for p in arc[1:]:
            if is_cut(cur[-1][1], p[1]):
                if len(cur) >= 2:
                    pieces.append(cur)
                cur = [p]
            else:
                cur.append(p)
        if len(cur) >= 2:
            pieces.append(cur)
    return pieces


def dist(a, b):
    dx = (a[0] - b[0]) * math.cos(math.radians((a[1] + b[1]) / 2))
    return math.hypot(dx, a[1] - b[1])


class DisjointSets:
    def __init__(self, n):
        self.p = list(range(n))

    def find(self, a):
        while self.p[a] != a:
            self.p[a] = self.p[self.p[a]]
            a = self.p[a]
        return a

    def union(self, a, b):
        a, b = self.find(a), self.find(b)
        if a == b:
            return False
        self.p[a] = b
        return True


def parts_of(arcs):
    """Connected part of every arc (arcs meeting at an end point belong together)."""
    ds = DisjointSets(len(arcs))
    first = {}
    for i, arc in enumerate(arcs):
        for k in (arc[0][0], arc[-1][0]):
            if k in first:
                ds.union(i, first[k])
            else:
                first[k] = i
    return [ds.find(i) for i in range(len(arcs))]


def hops(arcs):
    """Short straight hops that join all parts: pairs ((arc, index), (arc, index))."""
    part = parts_of(arcs)
    roots = sorted(set(part))
    index = {r: j for j, r in enumerate(roots)}
    ds = DisjointSets(len(roots))
    joined = 1
    result = []
    cell = 0.05
    while joined < len(roots):
        # Points grouped by cell and part, one point per sub-cell, so that
        # coarse levels stay cheap.
        sub = cell / 6
        grid = {}
        seen = set()
        for i, arc in enumerate(arcs):
            c = ds.find(index[part[i]])
            for j, (_, (x, y)) in enumerate(arc):
                sk = (c, int(math.floor(x / sub)), int(math.floor(y / sub)))
                if sk in seen:
                    continue
                seen.add(sk)
                ck = (int(math.floor(x / cell)), int(math.floor(y / cell)))
                grid.setdefault(ck, {}).setdefault(c, []).append(((x, y), (i, j)))
        cands = {}
        for (gx, gy), byc in grid.items():
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    other = grid.get((gx + dx, gy + dy))
                    if not other:
                        continue
                    for ca, pa in byc.items():
                        for cb, pb in other.items():
                            if ca >= cb:
                                continue
                            best = cands.get((ca, cb))
                            for p, ip in pa:
                                for q, iq in pb:
                                    d = dist(p, q)
                                    if best is None or d < best[0]:
                                        best = (d, ip, iq)
                            cands[(ca, cb)] = best
        for (ca, cb), (d, ip, iq) in sorted(cands.items(), key=lambda kv: kv[1][0]):
            if ds.union(ca, cb):
                joined += 1
                result.append((ip, iq))
        cell *= 2.5
    return result


class Graph:
    def __init__(self):
        self.node_of = {}
        self.node_pt = []
        self.edges = []  # (node a, node b, points in degrees a -> b)
        self.adj = []

    def node(self, key, deg):
        n = self.node_of.get(key)
        if n is None:
            n = len(self.node_pt)
            self.node_of[key] = n
            self.node_pt.append(deg)
            self.adj.append([])
        return n

    def add(self, pts):
        a = self.node(*pts[0])
        b = self.node(*pts[-1])
        e = len(self.edges)
        self.edges.append((a, b, [p[1] for p in pts]))
        self.adj[a].append(e)
        if b != a:
            self.adj[b].append(e)

    def other(self, e, n):
        a, b, _ = self.edges[e]
        return b if n == a else a

    def points(self, e, start):
        a, _, pts = self.edges[e]
        return pts if start == a else pts[::-1]


def build_graph(arcs, hop_list):
    cuts = {}
    for ip, iq in hop_list:
        for i, j in (ip, iq):
            cuts.setdefault(i, set()).add(j)
    g = Graph()
    for i, arc in enumerate(arcs):
        at = sorted(j for j in cuts.get(i, ()) if 0 < j < len(arc) - 1)
        start = 0
        for j in at + [len(arc) - 1]:
            g.add(arc[start:j + 1])
            start = j
    for (i, j), (k, l) in hop_list:
        g.add([arcs[i][j], arcs[k][l]])
    return g


def shortest_paths(g, src, want, limit):
    """Nearest nodes of `want` from `src` (up to `limit` of them): [(cost, node, edges)]."""
    prev = {src: None}
    cost = {src: 0}
    heap = [(0, src)]
    found = []
    while heap and len(found) < limit:
        c, n = heapq.heappop(heap)
        if c > cost[n]:
            continue
        if n != src and n in want:
            found.append((c, n))
        for e in g.adj[n]:
            m = g.other(e, n)
            nc = c + len(g.edges[e][2]) - 1
            if nc < cost.get(m, 1 << 60):
                cost[m] = nc
                prev[m] = (n, e)
                heapq.heappush(heap, (nc, m))
    out = []
    for c, target in found:
        path = []
        n = target
        while prev[n] is not None:
            p, e = prev[n]
            path.append(e)
            n = p
        out.append((c, target, path))
    return out


def walk(g, start):
    """Points of one walk over every arc of the connected graph.

    Odd nodes are paired greedily by their shortest paths; the arcs of those
    paths are taken twice (the second time retraces a drawn line), which
    makes an Euler walk possible. One pair, the longest, is left unpaired:
    the walk runs from one of its nodes to the other.
    """
    deg = [0] * len(g.node_pt)
    for a, b, _ in g.edges:
        deg[a] += 1
        deg[b] += 1
    odd = set(n for n in range(len(deg)) if deg[n] % 2)
    extra = []  # arcs taken a second time
    limit = 6
    while len(odd) > 2:
        cands = []
        for n in odd:
            for c, m, path in shortest_paths(g, n, odd, limit):
                cands.append((c, n, m, path))
        cands.sort(key=lambda t: t[0])
        matched = set()
        pairs = []
        for c, n, m, path in cands:
            if n not in matched and m not in matched:
                matched.update((n, m))
                pairs.append((n, m, path))
        if len(matched) == len(odd):
            pairs.pop()  # the longest: the walk runs between its two nodes
        for n, m, path in pairs:
            extra.extend(path)
            odd.discard(n)
            odd.discard(m)
        limit *= 2
    # Hierholzer over the arcs plus their duplicates.
    edges = list(range(len(g.edges))) + extra
    adj = [[] for _ in g.node_pt]
    for k, e in enumerate(edges):
        a, b, _ = g.edges[e]
        adj[a].append(k)
        if b != a:
            adj[b].append(k)
    deg = [0] * len(g.node_pt)
    for e in edges:
        a, b, _ = g.edges[e]
        deg[a] += 1
        deg[b] += 1
    odd_left = [n for n in range(len(deg)) if deg[n] % 2]
    if odd_left:
        start = odd_left[0]
    used = [False] * len(edges)
    ptr = [0] * len(g.node_pt)
    stack = [(start, None)]
    circuit = []
    while stack:
        n, k = stack[-1]
        while ptr[n] < len(adj[n]) and used[adj[n][ptr[n]]]:
            ptr[n] += 1
        if ptr[n] == len(adj[n]):
            circuit.append(stack.pop())
            continue
        k2 = adj[n][ptr[n]]
        used[k2] = True
        stack.append((g.other(edges[k2], n), k2))
    circuit.reverse()
    out = [g.node_pt[circuit[0][0]]]
    prev = circuit[0][0]
    for n, k in circuit[1:]:
        out.extend(g.points(edges[k], prev)[1:])
        prev = n
    return out


def number(v, decimals):
    s = f"{v:.{decimals}f}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("topojson")
    ap.add_argument("output")
    ap.add_argument("--decimals", type=int, default=3)
    ap.add_argument("--object", action="append", default=None,
                    help="TopoJSON object whose arcs to draw (default: countries)")
    args = ap.parse_args()
    with open(args.topojson, encoding="utf-8") as f:
        topo = json.load(f)
    all_arcs = decode_arcs(topo)
    arcs = split_cuts([all_arcs[i] for i in used_arcs(topo, args.object or ["countries"])])
    hop_list = hops(arcs)
    g = build_graph(arcs, hop_list)
    # Used when every node is even; otherwise the walk starts at an odd one.
    start = min(range(len(g.node_pt)), key=lambda n: dist(g.node_pt[n], (15.0, 50.0)))
    pts = walk(g, start)
    texts = []
    last = None
    for x, y in pts:
        t = (number(x, args.decimals), number(y, args.decimals))
        if t != last:  # neighbours that round alike add nothing
            texts.append(t)
            last = t
    data = bytearray()
    for tx, ty in texts:
        data += tx.encode("ascii") + b"\x03" + ty.encode("ascii") + b"\x03"
    with open(args.output, "wb") as f:
        f.write(data)
    hop_len = sum(dist(arcs[i][j][1], arcs[k][l][1]) for (i, j), (k, l) in hop_list)
    print(f"{len(arcs)} arcs, {len(hop_list)} hops ({hop_len:.1f} degrees in all), "
          f"{len(texts)} points, {len(data)} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
