// The pictures on the cockpit's buttons. Each draws round the origin, for a plate 200 units square.
#pragma once

#include "engine/color.hpp"

namespace parvaz {

class Shapes;

void ctl_ic_gun(Shapes& shapes, Color accent);
void ctl_ic_bomb(Shapes& shapes, Color accent);
void ctl_ic_rocket(Shapes& shapes, Color accent);
void ctl_ic_cluster(Shapes& shapes, Color accent);
void ctl_ic_winged(Shapes& shapes, Color accent);
void ctl_ic_timed(Shapes& shapes, Color accent);
void ctl_ic_b1500(Shapes& shapes, Color accent);
void ctl_ic_father(Shapes& shapes, Color accent);
void ctl_ic_homing(Shapes& shapes, Color accent);
void ctl_ic_multi(Shapes& shapes, Color accent);
void ctl_ic_rain(Shapes& shapes, Color accent);
void ctl_ic_flare(Shapes& shapes, Color accent);
void ctl_ic_turbo(Shapes& shapes, Color accent);
// Hands control back from a glide bomb.
void ctl_ic_return(Shapes& shapes, Color accent);

}  // namespace parvaz
