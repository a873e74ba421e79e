-- A realm on a PostgreSQL server: one row a document, and the rights of the players who share it. Each player is a
-- login role in realm_player; the documents' policies below decide what a role may read and write, so a player's own
-- game cannot grant itself more. Run by tools/realm/realm.py as the realm's owner; running it again changes nothing.

CREATE TABLE IF NOT EXISTS documents (
    collection text NOT NULL CHECK (length(collection) BETWEEN 1 AND 128 AND strpos(collection, '/') = 0),
    id text NOT NULL CHECK (length(id) BETWEEN 1 AND 128 AND strpos(id, '/') = 0 AND id NOT IN ('.', '..')),
    json_data text NOT NULL,
    PRIMARY KEY (collection, id)
);

DO $$ BEGIN
    CREATE ROLE realm_player NOLOGIN;
EXCEPTION WHEN duplicate_object THEN NULL;
END $$;

REVOKE ALL ON documents FROM PUBLIC;
GRANT SELECT, INSERT, UPDATE, DELETE ON documents TO realm_player;
ALTER TABLE documents ENABLE ROW LEVEL SECURITY;

-- A document's text as JSON, or null when it is not JSON, so that one damaged document cannot stop the checks.
CREATE OR REPLACE FUNCTION realm_json(content text) RETURNS jsonb LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    RETURN content::jsonb;
EXCEPTION WHEN others THEN
    RETURN NULL;
END $$;

-- Whether the operators document lists the role with the permission of an operator (2). It reads as the realm's owner,
-- so that the policy that asks is not asked again.
CREATE OR REPLACE FUNCTION realm_is_operator(role name) RETURNS boolean LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public AS $$
    SELECT EXISTS (
        SELECT 1 FROM documents d, jsonb_array_elements(coalesce(realm_json(d.json_data) -> 'userPermisions', '[]'))
            AS entry
        WHERE d.collection = 'operators' AND d.id = 'operator' AND jsonb_typeof(entry) = 'object'
          AND entry ->> 'userId' = role::text AND entry ->> 'permission' = '2')
$$;
REVOKE ALL ON FUNCTION realm_is_operator(name) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION realm_is_operator(name) TO realm_player;

-- users/{id} is its owner's and the operators'; every other document may be read by every player.
DROP POLICY IF EXISTS realm_read ON documents;
CREATE POLICY realm_read ON documents FOR SELECT TO realm_player
    USING (collection <> 'users' OR id = current_user::text OR realm_is_operator(current_user));

-- A player makes only its own save; operators make anything (gift codes among it).
DROP POLICY IF EXISTS realm_create ON documents;
CREATE POLICY realm_create ON documents FOR INSERT TO realm_player
    WITH CHECK ((collection = 'users' AND id = current_user::text) OR realm_is_operator(current_user));

-- A player changes its own save and the shared boards, whose content realm_guard checks; nothing else.
DROP POLICY IF EXISTS realm_change ON documents;
CREATE POLICY realm_change ON documents FOR UPDATE TO realm_player
    USING ((collection = 'users' AND id = current_user::text)
           OR collection IN ('giftcodes', 'leaderboards', 'ban_users', 'report_hack')
           OR realm_is_operator(current_user))
    WITH CHECK ((collection = 'users' AND id = current_user::text)
                OR collection IN ('giftcodes', 'leaderboards', 'ban_users', 'report_hack')
                OR realm_is_operator(current_user));

DROP POLICY IF EXISTS realm_remove ON documents;
CREATE POLICY realm_remove ON documents FOR DELETE TO realm_player USING (realm_is_operator(current_user));

-- What a player who is not an operator may change of a shared board: of a gift code its count alone; of a board of
-- rankings its own entry, and others' entries it may drop only when they are banned, repeated, or the last of a full
-- board that its own entry enters; of the ban list only its own id, added; of the report list only new reports.
CREATE OR REPLACE FUNCTION realm_guard() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    me text := current_user::text;
    before jsonb := realm_json(OLD.json_data);
    after jsonb := realm_json(NEW.json_data);
    before_users jsonb;
    after_users jsonb;
    banned jsonb;
    dropped int;
BEGIN
    IF realm_is_operator(current_user) OR NEW.collection = 'users' THEN
        RETURN NEW;
    END IF;
    IF after IS NULL THEN
        RAISE EXCEPTION 'a board must hold JSON' USING ERRCODE = 'check_violation';
    END IF;
    IF before IS NULL THEN
        before := 'null';
    END IF;
    IF NEW.collection = 'giftcodes' THEN
        IF (after - 'Count') IS DISTINCT FROM (before - 'Count') OR jsonb_typeof(after -> 'Count') <> 'number' THEN
            RAISE EXCEPTION 'only a gift code''s count may change' USING ERRCODE = 'check_violation';
        END IF;
    ELSIF NEW.collection = 'ban_users' THEN
        before_users := coalesce(before -> 'users', '[]');
        after_users := coalesce(after -> 'users', '[]');
        IF after_users IS DISTINCT FROM before_users
           AND after_users IS DISTINCT FROM before_users || jsonb_build_array(me) THEN
            RAISE EXCEPTION 'only an operator changes the ban list' USING ERRCODE = 'check_violation';
        END IF;
    ELSIF NEW.collection = 'report_hack' THEN
        IF NOT coalesce(after -> 'Users', '[]') @> coalesce(before -> 'Users', '[]') THEN
            RAISE EXCEPTION 'only an operator deletes reports' USING ERRCODE = 'check_violation';
        END IF;
    ELSIF NEW.collection = 'leaderboards' THEN
        before_users := coalesce(before -> 'users', '[]');
        after_users := coalesce(after -> 'users', '[]');
        IF jsonb_typeof(before_users) <> 'array' THEN
            before_users := '[]';
        END IF;
        IF jsonb_typeof(after_users) <> 'array' THEN
            RAISE EXCEPTION 'a board of rankings holds a list of users' USING ERRCODE = 'check_violation';
        END IF;
        -- No entry of another player is made or changed.
        IF EXISTS (SELECT 1 FROM jsonb_array_elements(after_users) AS entry
                   WHERE entry ->> 'userId' IS DISTINCT FROM me AND NOT before_users @> jsonb_build_array(entry)) THEN
            RAISE EXCEPTION 'only a player''s own entry may change' USING ERRCODE = 'check_violation';
        END IF;
        SELECT coalesce(realm_json(d.json_data) -> 'users', '[]') INTO banned
            FROM documents d WHERE d.collection = 'ban_users' AND d.id = 'ban_users';
        SELECT count(*) INTO dropped FROM jsonb_array_elements(before_users) AS entry
            WHERE entry ->> 'userId' IS DISTINCT FROM me
              AND NOT EXISTS (SELECT 1 FROM jsonb_array_elements(after_users) AS kept
                              WHERE kept ->> 'userId' = entry ->> 'userId')
              AND coalesce(entry ->> 'isBan', 'false') <> 'true'
              AND NOT coalesce(banned, '[]') @> jsonb_build_array(entry ->> 'userId');
        IF dropped > 1 OR (dropped = 1 AND NOT (jsonb_array_length(before_users) >= 100
                                                AND EXISTS (SELECT 1 FROM jsonb_array_elements(after_users) AS entry
                                                            WHERE entry ->> 'userId' = me))) THEN
            RAISE EXCEPTION 'only banned players leave a board, or the last of a full one'
                USING ERRCODE = 'check_violation';
        END IF;
    END IF;
    RETURN NEW;
END $$;

DROP TRIGGER IF EXISTS realm_guard ON documents;
CREATE TRIGGER realm_guard BEFORE UPDATE ON documents FOR EACH ROW EXECUTE FUNCTION realm_guard();
