# The author's own texts in the About and Help windows, for both front ends.
set(RUNOVNIK_AUTHOR_NAME "Správci" CACHE STRING "Author named in the About window")
set(RUNOVNIK_AUTHOR_NICKNAME "Runovník" CACHE STRING "The author's nickname, shown in double quotes")
set(RUNOVNIK_AUTHOR_EMAIL "runovnik@example.org" CACHE STRING "Where the About and Help windows send remarks")
set(RUNOVNIK_THANKED "Komunita Qt" CACHE STRING "Who the About window thanks for advice on programming")
set(RUNOVNIK_GROUP_URL "https://example.org/druzinka/" CACHE STRING "Web address of the author's group, with its scheme")
set(RUNOVNIK_AUTHOR_DEFINITIONS
  RUNOVNIK_AUTHOR_NAME="${RUNOVNIK_AUTHOR_NAME}"
  RUNOVNIK_AUTHOR_NICKNAME="${RUNOVNIK_AUTHOR_NICKNAME}"
  RUNOVNIK_AUTHOR_EMAIL="${RUNOVNIK_AUTHOR_EMAIL}"
  RUNOVNIK_THANKED="${RUNOVNIK_THANKED}"
  RUNOVNIK_GROUP_URL="${RUNOVNIK_GROUP_URL}")
