/*
 * Centres a family on what a default view shows of the area.
 */
#include "app/AreaSite.h"

#include "paint/View.h"

Site AreaSite(AreaSize area)
{
  const Rect r = View{}.Visible(area.width, area.height);
  Site site;
  site.cx = (r.left + r.right) / 2;
  site.cy = (r.top + r.bottom) / 2;
  return site;
}
