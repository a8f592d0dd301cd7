// Built only by the layer probes: PROBE_HEADER names a header the probe's layer must see or
// must not see.
#include PROBE_HEADER
