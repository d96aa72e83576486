// The picture comparison of the model-level painting tests, shared rather than copied.
#include "../paint/Replay.cpp"
