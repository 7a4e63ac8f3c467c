// Keeps the layer's target alive until it has sources of its own.
