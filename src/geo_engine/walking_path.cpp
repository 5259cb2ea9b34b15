/*
 * Finds the shortest walk by building a street graph for each query, searching it from the start
 * and then following the edges back from the goal. Graph keys and edges are views and pointers
 * into the state and the two ids, so none of these may change during the call.
 */
#include "geo_engine/walking_path.h"

#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace oxel {
namespace {

/// An intersection, and the shortest way to it that the search knows so far.
struct Corner {
  std::vector<const RoadEdge*> exits;
  // The largest value means "not reached yet", so any real distance is shorter.
  std::uint64_t distance_m = UINT64_MAX;
  const RoadEdge* reached_by = nullptr;
};

using StreetGraph = std::unordered_map<std::string_view, Corner>;

struct Visit {
  std::string_view corner_id;
  std::uint64_t distance_m;

  // With std::greater this puts the shortest distance on top of the queue, which by default would
  // hold the longest there.
  bool operator>(const Visit& other) const { return distance_m > other.distance_m; }
};

StreetGraph walkable_streets(const GeoEngineState& state, std::uint64_t now_epoch_sec) {
  std::unordered_set<std::string_view> closed;
  for (const VolatileOverlay& overlay : state.volatile_overlays)
    if (overlay.closes_edge_at(now_epoch_sec)) closed.insert(overlay.target_id);
  StreetGraph graph;
  // Corners without a usable exit get no entry here; the search adds them when an edge leads to
  // them.
  for (const RoadEdge& edge : state.road_edges)
    if (edge.allows(RoutingMode::Pedestrian) && !closed.contains(edge.edge_id))
      graph[edge.from_intersection_id].exits.push_back(&edge);
  return graph;
}

/// Dijkstra's algorithm, as far as the goal.
void search(StreetGraph& graph, std::string_view start_id, std::string_view goal_id) {
  std::priority_queue<Visit, std::vector<Visit>, std::greater<>> queue;
  graph[start_id].distance_m = 0;
  queue.push({start_id, 0});
  // Once the goal is on top its distance is final, since lengths are unsigned and no later way can
  // be shorter. An unreachable goal lets the queue run empty.
  while (!queue.empty() && queue.top().corner_id != goal_id) {
    const Visit visit = queue.top();
    queue.pop();
    // The reference survives the insertions below, because std::unordered_map keeps its elements
    // in place when it rehashes.
    const Corner& corner = graph[visit.corner_id];
    // Shorter ways are queued again without removing the old entry. A corner queued at 300 m and
    // then at 200 m is handled at 200, and the entry with 300 is dropped here.
    if (visit.distance_m > corner.distance_m) continue;
    for (const RoadEdge* edge : corner.exits) {
      Corner& next = graph[edge->to_intersection_id];
      const std::uint64_t distance_m = visit.distance_m + edge->length_m;
      if (distance_m >= next.distance_m) continue;
      next.distance_m = distance_m;
      next.reached_by = edge;
      queue.push({edge->to_intersection_id, distance_m});
    }
  }
}

}  // namespace

WalkingPath find_walking_path(const GeoEngineState& state, std::string_view start_id, std::string_view goal_id,
                              std::uint64_t now_epoch_sec) {
  StreetGraph graph = walkable_streets(state, now_epoch_sec);
  search(graph, start_id, goal_id);
  WalkingPath path;
  // The start has distance 0, which no way can undercut, so it never gets a `reached_by` and ends
  // this walk.
  for (const RoadEdge* edge = graph[goal_id].reached_by; edge; edge = graph[edge->from_intersection_id].reached_by)
    path.push_back(edge);
  std::ranges::reverse(path);
  return path;
}

}  // namespace oxel
