// Filled by the fighting work.
