-- A player file on a full disk: every write the start makes fails as SQLite fails a write there.
CREATE TRIGGER "full_disk_player" BEFORE INSERT ON "player"
BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;
CREATE TRIGGER "full_disk_player_update" BEFORE UPDATE ON "player"
BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;
CREATE TRIGGER "full_disk_daily_task" BEFORE INSERT ON "player_daily_task"
BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;
CREATE TRIGGER "full_disk_module_status" BEFORE INSERT ON "player_module_status"
BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;
