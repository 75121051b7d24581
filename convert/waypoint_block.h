// convert/waypoint_block.h: the point list's reader and the filter group of its name
// lines together, for the writers that need both.
#pragma once

#include "convert/filter_group.h"
#include "convert/point_list.h"
