#!/usr/bin/env bash
# Plays one bundled script, content/scripts/NAME.script, from the start to its end on a fresh data
# folder, with the player and the device it was written for:
#
#   scripts/play-script.sh NAME [longshot options]    (or: make script NAME=...)
#
# Scripts written for a player further on get a content folder of their own whose player database
# also runs that player's SQL (tests/main/player_*.sql); scripts for a device that has downloaded
# chapter 2 get its key and its lobby bundle in the data folder. The trace goes to standard output as in any run.
# BUILD is the build folder (build); PLAY_DIR the folder the run is made in (a new temporary one,
# kept, and named on standard error). The program tests play every script through this file.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD:-$here/build}"
program="${LONGSHOT:-$build/longshot}"
content_tool="${CONTENT_TOOL:-$build/build_content}"
built_content="${BUILT_CONTENT:-$build/content}"

usage() {
    echo "usage: scripts/play-script.sh NAME [longshot options]" >&2
    echo "NAME is one of:" $(cd "$here/content/scripts" && ls *.script | sed 's/\.script$//') >&2
    exit 2
}
[ $# -ge 1 ] || usage
name="$1"
shift
[[ "$name" =~ ^[A-Za-z0-9_-]+$ ]] && [ -f "$here/content/scripts/$name.script" ] || usage

# What each script needs: the frames it takes to reach its end, the player (an SQL file of
# tests/main run over the shipped player tables, or the player's first-level hit points) and the
# device (chapter 2 downloaded, the map's contract kept, the debug panel on).
frames="" player="" hp="" chapter2="" contract="" debug_panel=""
case "$name" in
    adverts) frames=600 ;;
    armory) frames=1000 ;;
    battle-pages) frames=2200 hp=15 ;;
    battle-screen) frames=2100 hp=110 ;;
    contract) frames=2300 player=player_chapter_two_open.sql chapter2=1 contract=1 ;;
    discount) frames=560 ;;
    effects) frames=3600 player=player_chapter_two_open.sql chapter2=1 debug_panel=1 ;;
    enemy-kinds) frames=6800 player=player_two_stages_won.sql ;;
    enemy-tactics) frames=4400 player=player_first_stage_won.sql ;;
    holiday) frames=2600 player=player_three_stages_won.sql ;;
    lobby-popups) frames=800 ;;
    offers) frames=720 player=player_first_stage_won.sql ;;
    online_reward) frames=1400 ;;
    props) frames=720 ;;
    scope) frames=3000 player=player_chapter_two_open.sql chapter2=1 ;;
    side_settlements) frames=9600 player=player_chapter_one_won.sql ;;
    skills) frames=2900 player=player_skills_ready.sql chapter2=1 ;;
    store) frames=1080 ;;
    tasks) frames=2100 ;;
    tutorial_lessons) frames=8700 player=player_tutorial_bullet_drop.sql chapter2=1 ;;
    vehicles) frames=3500 player=player_before_vehicles.sql chapter2=1 ;;
    *)
        echo "play-script: $name has no set-up here yet" >&2
        exit 2
        ;;
esac

for needed in "$program" "$content_tool"; do
    [ -x "$needed" ] || { echo "play-script: $needed is not built (make build)" >&2; exit 2; }
done
[ -d "$built_content" ] || { echo "play-script: $built_content is not built (make build)" >&2; exit 2; }

dir="${PLAY_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/longshot-$name-XXXXXX")}"
mkdir -p "$dir"
[ -z "$(ls -A "$dir")" ] || { echo "play-script: $dir is not empty" >&2; exit 2; }
echo "play-script: $name in $dir" >&2

content="$built_content"
if [ -n "$player$hp$debug_panel" ]; then
    content="$dir/content"
    cp -r "$built_content" "$content"
    cp -r "$here/content/config" "$dir/config"
    mkdir "$dir/player"
    cp "$here/content/player/"* "$dir/player/"
    # Named so that they run after the tables are made.
    [ -z "$player" ] || cp "$here/tests/main/$player" "$dir/player/"
    [ -z "$hp" ] || echo "UPDATE \"ActorLevel\" SET \"hp\" = $hp WHERE \"id\" = 1;" >"$dir/config/zz_player_hp.sql"
    "$content_tool" --settings "$here/content/settings.json" --config "$dir/config" --player "$dir/player" \
        --out "$content" >/dev/null
    [ -z "$debug_panel" ] || sed -i 's/"debug_panel": 0/"debug_panel": 1/' "$content/settings.json"
fi

mkdir "$dir/data"
keys=()
if [ -n "$chapter2" ]; then
    # A device that has downloaded chapter 2: its key, and the chapter's lobby bundle where the
    # download puts it.
    keys+=('"chapter2": {"type": "int", "value": 1}')
    mkdir -p "$dir/data/Falcrest/android/GP/ui"
    cp "$built_content/bundles/ui/outgame2" "$dir/data/Falcrest/android/GP/ui/outgame2"
fi
# Yesterday's contract on the map: stage 800101, any weapon of power 100, head shots, target text 7.
[ -z "$contract" ] || keys+=('"SurvivalModePageCurGVELevelData": {"type": "string", "value": "0,100,4,1,7,100"}'
    '"GVEStageLevelID": {"type": "int", "value": 800101}' '"CurStageLevel": {"type": "int", "value": 800101}')
if [ ${#keys[@]} -gt 0 ]; then
    (IFS=,; echo "{${keys[*]}}") >"$dir/data/settings.json"
fi

exec "$program" --content "$content" --data "$dir/data" --frames "$frames" \
    --script "$here/content/scripts/$name.script" "$@"
