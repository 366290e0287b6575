# Feature editors: nothing yet.
