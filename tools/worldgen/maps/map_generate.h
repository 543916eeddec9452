// map_generate: the generated parts of the sub-map plans (generate, scatter and spawn lines),
// drawn from each plan's own seeds so the same plans always give the same ground.
#pragma once
#include <vector>

#include "maps/map_plan.h"

// Draws the generated parts of every plan, in plan order. The cells every part keeps free and
// joins to the rest of the ground (the anchors) are the plan's gates, NPCs, monsters and spots
// and the arrival cells of the gates of other plans that lead into it. Throws MapPlanError
// naming the file and line when a scatter or spawn finds too little room.
void GenerateMapPlans(std::vector<SubMapPlan>& plans);

// The same for one plan, with the arrival cells given.
void GenerateMapPlan(SubMapPlan& plan, const std::vector<std::pair<int, int>>& arrivals);
