#!/usr/bin/python3
"""python-igraph's GraphML reader and writer on a file, timed for bench_attributes.

  igraph_graphml.py FILE OUT   prints "read SECONDS" and "write SECONDS", the best of three

Exit status 77 when python-igraph is missing."""
import sys
import time

try:
    import igraph as ig
except ImportError:
    sys.exit(77)


def best(f, runs=3):
    times = []
    for _ in range(runs):
        t0 = time.perf_counter()
        f()
        times.append(time.perf_counter() - t0)
    return min(times)


def main():
    path, out = sys.argv[1:3]
    graphs = []
    read = best(lambda: graphs.append(ig.Graph.Read_GraphML(path)))
    g = graphs[-1]
    write = best(lambda: g.write_graphml(out))
    print("read %.6f" % read)
    print("write %.6f" % write)
    print("vertices %d edges %d" % (g.vcount(), g.ecount()))


main()
