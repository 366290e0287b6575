# Radio link: nothing yet.
